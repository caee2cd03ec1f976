#pragma once
// The save registry of a scene. The file ("save.json" in the scene
// "Main_Grid", "<scene>.json" elsewhere, in the data folder) is read and
// checked on the first request for a member, in one pass (see SavedFile),
// and kept in memory as its text; a member's tree is made when it is first
// asked for, and a member read through ReadSaveData (the word game's, by
// far the largest) is read in that same pass; a file read and checked ahead
// of the scene (SaveReadAhead) is taken instead, when it is still the same
// file, with what was made of its member then. It is written, atomically,
// whenever the app pauses (from the end of its first frame on, or earlier
// once a save point was asked for) and when the manager goes away, and at the end of
// any frame in which a saveable asked for a write (a save point, see
// SaveRegistry::RequestWrite). Each of these asks every saveable for its
// record on the main thread and hands the text to a thread of its own
// (SaveFileWriter), which puts it on disk: the text of what did not change
// is only shared (SaveText), so the main thread's part does not grow with
// the save. Several requests in one frame make one write, a frame without
// one makes none, and the quit right after a pause writes nothing more.
// The manager's end waits for its last write, so quitting does. In the
// browser a pause writes before it answers: a hidden page may be frozen. Write() is the one write that lands before it answers.
// A file that cannot be parsed (or is not a regular file) is moved
// aside as "<name>.corrupt" with an error in the log, and the run starts
// afresh; one that is there but cannot be read is never written over (see
// Engine::DataFile). A saveable that leaves before the manager has
// its last record kept, and members of the file that no saveable of this
// run claims are written back unchanged, so nothing saved is dropped.

#include <any>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "platform/SaveFileWriter.h"
#include "engine/io/DataFile.h"
#include "platform/SaveRegistry.h"

namespace Platform {

class SaveManager : public Engine::Component, public SaveRegistry {
public:
    std::string_view TypeName() const override { return "Platform.SaveManager"; }

    void Register(Saveable& saveable) override;
    void Unregister(Saveable& saveable) override;
    void Release(Saveable& saveable) override;
    std::optional<JsonNode> GetSaveData(const std::string& saveId) override;
    bool ReadSaveData(const std::string& saveId, const MemberReader& read) override;
    std::any TakeReadAhead(const std::string& saveId) override;
    bool Write() override;
    void RequestWrite() override {
        writeRequested_ = true;
        handedOverSinceFrame_ = false;
    }
    void HoldWrites(bool hold) override;

    // Save points handed to the writing thread so far, and a wait until every
    // write handed over (save points, pauses) is on disk.
    uint64_t SavePointsWritten() const { return savePoints_; }
    void WaitForSavePoints() { writer_.WaitUntilIdle(); }
    bool WriteInPlaceOfImported(const std::string& importedName) override;
    bool IsOwnFile(const std::string& fileName) const override { return fileName == fileName_; }
    std::optional<SavedFile> OwnFileTopLevel(const std::string& fileName) override;

    // The file this registry reads and writes.
    const std::string& FileName() const { return fileName_; }
    static std::string FileNameForScene(const std::string& sceneName);

protected:
    void Awake() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    // Runs after every component and routine of the frame, so one write holds all of its changes.
    struct EndOfFrame : Engine::System {
        SaveManager* owner = nullptr;
        void AfterUpdate() override {
            owner->frameEnded_ = true;
            owner->handedOverSinceFrame_ = false;
            owner->WriteSavePoint();
        }
    };
    // Reads and checks the file once; `readId`'s member, if it is there, goes
    // to `read` in the same pass. Whether `read` was given that member.
    bool EnsureLoaded(const std::string* readId = nullptr, const MemberReader* read = nullptr);
    // The file's text and members, as read and checked.
    void KeepMembers(SavedFile file);
    void Forget();
    const JsonNode* MemberTree(size_t index);
    SaveText FileText();
    void WriteSavePoint();
    // Hands every record to the writer thread (pause, the manager going).
    void WriteSoon();
    Engine::DataFile& File();
    struct Entry {
        std::string id;
        Saveable* saveable = nullptr;  // null once it has left; `kept` then holds its last record
        SaveText kept;                 // JSON text of that record
    };
    std::vector<Entry> entries_;
    std::string fileName_ = "save.json";
    bool loaded_ = false;
    // The file's text and its top-level members (see SavedFile); each
    // member's tree is made when first asked for.
    std::shared_ptr<const std::string> text_;
    struct Member {
        std::string key;
        std::string_view value;
        std::optional<JsonNode> tree;
        std::shared_ptr<const SharedJson> dumped;  // the tree's text, once a write needed it
    };
    std::vector<Member> members_;
    std::unordered_map<std::string, size_t> memberIndex_;
    const char* readValue_ = nullptr;  // where the value handed to EnsureLoaded's reader starts
    // The file as read ahead of the scene (SaveReadAhead): the member then read, where its value starts, and what was made of it.
    std::string aheadId_;
    const char* aheadValue_ = nullptr;
    std::any aheadMember_;
    bool writeRequested_ = false;
    // No frame ran and nobody asked for a write since the last pause's: the quit after a pause writes nothing more.
    bool handedOverSinceFrame_ = false;
    bool held_ = false;
    bool frameEnded_ = false;  // a frame has ended since this registry was made
    uint64_t savePoints_ = 0;
    EndOfFrame endOfFrame_;
    SaveFileWriter writer_;
    std::optional<Engine::DataFile> file_;
};

}  // namespace Platform
