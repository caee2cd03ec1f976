#include "platform/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "platform/SaveReadAhead.h"

namespace Platform {

Saveable::~Saveable() {
    if (SaveRegistry* registry = SaveRegistry::Instance()) registry->Release(*this);
}

std::string SaveManager::FileNameForScene(const std::string& sceneName) {
    return sceneName == "Main_Grid" ? "save.json" : sceneName + ".json";
}

void SaveManager::Awake() {
    fileName_ = FileNameForScene(Owner().GetWorld().Scenes().ActiveName());
    // The scene's savers read the file as they wake, after the rest of the scene is built
    // (unless it is being read already, ahead of the scene).
    if (!SaveReadAhead::Waiting(Engine::DataFolder::FullPath(fileName_))) File().Prefetch();
    Owner().GetWorld().Services().Set<SaveRegistry>(this);
    endOfFrame_.owner = this;
    Owner().GetWorld().AddSystem(endOfFrame_);
}

void SaveManager::OnDestroy() {
    Owner().GetWorld().RemoveSystem(endOfFrame_);
    // The quit right after a pause: that pause's write holds everything. Otherwise a last write,
    // which the writer's destructor (with this manager's) waits for.
    if (!handedOverSinceFrame_) WriteSoon();
    writer_.ReleaseLater(std::move(text_));
    Owner().GetWorld().Services().Clear<SaveRegistry>(this);
}

void SaveManager::OnPause(bool paused) {
    // Before the first frame has ended nothing can have changed unless a save
    // point was asked for: a window event at start-up writes nothing then.
    if (!paused || (!frameEnded_ && !writeRequested_)) return;
#if defined(__EMSCRIPTEN__)
    // A hidden page can be frozen or discarded before a thread's write and the
    // storage's sync land: the browser's pause writes before it answers.
    Write();
#else
    WriteSoon();
#endif
}

void SaveManager::Register(Saveable& saveable) {
    handedOverSinceFrame_ = false;
    std::string id = saveable.SaveId();
    for (Entry& e : entries_)
        if (e.id == id) {
            e.saveable = &saveable;
            e.kept = {};
            return;
        }
    entries_.push_back({std::move(id), &saveable, {}});
}

void SaveManager::Unregister(Saveable& saveable) {
    for (Entry& e : entries_)
        if (e.saveable == &saveable) {
            e.kept = {};
            AppendJson(e.kept, saveable.Save());
            e.saveable = nullptr;
        }
}

void SaveManager::Release(Saveable& saveable) {
    for (Entry& e : entries_)
        if (e.saveable == &saveable) e.saveable = nullptr;
}

Engine::DataFile& SaveManager::File() {
    if (!file_ || file_->Name() != fileName_)
        file_.emplace(fileName_, "[SaveManager] The save file", [](const std::string& text) {
            std::optional<JsonNode> root = JsonReader::Parse(text);
            return root && root->IsObject();
        });
    return *file_;
}

void SaveManager::Forget() {
    aheadMember_.reset();
    text_.reset();
    members_.clear();
    memberIndex_.clear();
}

bool SaveManager::EnsureLoaded(const std::string* readId, const MemberReader* read) {
    if (loaded_) return false;
    if (std::optional<SaveReadAhead::Result> ahead = SaveReadAhead::Take(Engine::DataFolder::FullPath(fileName_))) {
        // Read and checked already: its member for `aheadId_` waits for TakeReadAhead.
        loaded_ = true;
        aheadId_ = std::move(ahead->saveId);
        aheadValue_ = ahead->file.readAt;
        aheadMember_ = std::move(ahead->member);
        KeepMembers(std::move(ahead->file));
        return false;
    }
    std::optional<std::string> text = File().Load();
    if (!text) {
        // No file yet: a later request looks again. One that cannot be read is
        // settled for this run: the game plays on without it and never writes over it.
        loaded_ = File().Held();
        return false;
    }
    loaded_ = true;
    std::string error;
    std::optional<SavedFile> file = SavedFile::Scan(std::make_shared<const std::string>(std::move(*text)), error,
                                                    readId ? *readId : std::string(), read);
    if (!file) {
        Engine::Log::Error("[SaveManager] The save file " + fileName_ + " cannot be read (" + error + "); it is kept as " +
                           fileName_ + ".corrupt and this run starts afresh");
        File().Reject(error);
        return false;
    }
    readValue_ = file->readAt;
    KeepMembers(std::move(*file));
    return readValue_ != nullptr;
}

void SaveManager::KeepMembers(SavedFile file) {
    text_ = std::move(file.text);
    members_.reserve(file.members.size());
    for (auto& [key, value] : file.members) {
        memberIndex_.emplace(key, members_.size());
        members_.push_back({std::move(key), value, std::nullopt, nullptr});
    }
}

std::any SaveManager::TakeReadAhead(const std::string& saveId) {
    EnsureLoaded();
    std::any member = std::move(aheadMember_);
    aheadMember_.reset();
    auto it = memberIndex_.find(saveId);
    if (!member.has_value() || saveId != aheadId_ || it == memberIndex_.end() ||
        members_[it->second].value.data() != aheadValue_)
        return {};
    return member;
}

const JsonNode* SaveManager::MemberTree(size_t index) {
    Member& member = members_[index];
    if (!member.tree) {
        // Checked when the file was read, so it parses; a text that somehow does not reads as missing.
        member.tree = JsonReader::Parse(member.value);
        if (!member.tree) member.tree = JsonNode();
    }
    return &*member.tree;
}

std::optional<JsonNode> SaveManager::GetSaveData(const std::string& saveId) {
    EnsureLoaded();
    auto it = memberIndex_.find(saveId);
    if (it == memberIndex_.end()) return std::nullopt;
    return *MemberTree(it->second);
}

bool SaveManager::ReadSaveData(const std::string& saveId, const MemberReader& read) {
    const bool firstRead = !loaded_;
    const bool gaveRead = EnsureLoaded(&saveId, &read);
    auto it = memberIndex_.find(saveId);
    if (it == memberIndex_.end()) return false;
    const std::string_view value = members_[it->second].value;
    // Read in the checking pass, unless the key came again later (then its last value counts).
    if (firstRead && gaveRead && value.data() == readValue_) return true;
    JsonScanner scan(value);
    read(scan, text_);
    return !scan.Failed();
}

void SaveManager::HoldWrites(bool hold) {
    if (hold) writer_.WaitUntilIdle();
    held_ = hold;
}

bool SaveManager::Write() {
    writeRequested_ = false;  // this write holds whatever the frame asked for
    if (held_) return false;
    SaveText text = FileText();
    if (!File().PermitsWrite()) return false;  // a file this run could not read stays as it is
    return writer_.WriteNow(fileName_, std::move(text));
}

void SaveManager::WriteSoon() {
    if (held_) return;
    writeRequested_ = false;  // this write holds whatever the frame asked for
    SaveText text = FileText();
    if (!File().PermitsWrite()) return;
    writer_.WriteLater(fileName_, std::move(text));
    handedOverSinceFrame_ = true;
}

void SaveManager::WriteSavePoint() {
    if (!writeRequested_ || held_) return;
    writeRequested_ = false;
    ++savePoints_;
    SaveText text = FileText();
    if (!File().PermitsWrite()) return;
    writer_.WriteLater(fileName_, std::move(text));
}

SaveText SaveManager::FileText() {
    // A pause can come before any saveable asked for its member; the file's
    // members must be known by then, or this write would drop them.
    EnsureLoaded();
    SaveText out;
    out.Tail() = "{";
    bool first = true;
    auto member = [&](const std::string& id) {
        std::string& tail = out.Tail();
        if (!first) tail += ',';
        first = false;
        AppendJson(tail, Record(id));
        tail += ':';
    };
    for (Entry& e : entries_) {
        if (e.saveable) {
            member(e.id);
            AppendJson(out, e.saveable->Save());
        } else if (!e.kept.Empty()) {
            member(e.id);
            out.Append(e.kept);
        }
    }
    // Members nobody claimed this run (another part of the game, an older version) stay as they were.
    for (size_t i = 0; i < members_.size(); ++i) {
        bool claimed = false;
        for (Entry& e : entries_) claimed = claimed || e.id == members_[i].key;
        if (claimed) continue;
        member(members_[i].key);
        // The tree's text does not change during the run: made once, shared with every write.
        if (!members_[i].dumped) members_[i].dumped = SharedJson::Of(std::make_shared<const std::string>(MemberTree(i)->Dump()));
        out.Append(members_[i].dumped);
    }
    out.Tail() += '}';
    return out;
}

std::optional<SavedFile> SaveManager::OwnFileTopLevel(const std::string& fileName) {
    if (fileName != fileName_) return std::nullopt;
    EnsureLoaded();
    SavedFile file;
    file.text = text_;
    file.members.reserve(members_.size());
    for (const Member& m : members_) file.members.emplace_back(m.key, m.value);
    return file;
}

bool SaveManager::WriteInPlaceOfImported(const std::string& importedName) {
    if (importedName == fileName_) {
        // The older file is this registry's own: what it held has been taken
        // over by the saveable that imported it, and the write replacing it
        // (atomically) is its deletion.
        loaded_ = true;
        Forget();
        return Write();
    }
    if (!Write()) return false;  // the older file stays until its progress is safely elsewhere
    return Engine::DataFolder::Delete(importedName);
}

}  // namespace Platform
