// GameController: saved progress and the extra-word dictionary's loading.

#include <any>
#include <array>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/SaveReadAhead.h"
#include "word/game/GameController.h"
#include "word/model/Counters.h"
#include "word/model/LevelData.h"
#include "word/model/LevelIdScan.h"
#include "word/model/LevelSaveData.h"
#include "word/model/LoadExtraWordsWorker.h"

namespace Lexiweave {
namespace {
// The older stand-alone file holds the controller's record itself; the save
// registry's file (which may have the same name) holds one member per save id.
// Made at compile time: a scene may be built while the program's static objects
// are still being made (a benchmark's child process does so).
constexpr std::array<std::string_view, 4> kStandAloneKeys = {"levels", "coins", "game_points", "num_levels_till_ad_shown"};
// The registry's file has this controller's record under its save id; the
// older file is that record itself, with its list of levels at the top.
bool LooksLikeStandAloneSave(const Platform::SavedFile& file, const std::string& saveId) {
    auto isNumber = [](std::string_view v) { return !v.empty() && (v[0] == '-' || (v[0] >= '0' && v[0] <= '9')); };
    if (file.Find(saveId)) return false;
    if (const std::string_view* levels = file.Find("levels")) return !levels->empty() && (*levels)[0] == '[';
    for (std::string_view key : kStandAloneKeys)
        if (const std::string_view* value = file.Find(key); value && !isNumber(*value)) return false;
    for (std::string_view key : kStandAloneKeys)
        if (file.Find(key)) return true;
    return false;
}

// What JsonNode::Int gives for the value here, clamped to an int.
int IntValue(Platform::JsonScanner& scan) {
    int64_t value = 0;
    scan.ReadAsInt(value);
    return Counters::Clamp(value);
}
}  // namespace

std::string GameController::SaveFilePath() const { return Engine::DataFolder::FullPath(saveFileName + ".json"); }

Platform::Record GameController::Save() {
    // The list of levels is shared with the save's writer thread: only the
    // records that may have changed are written out here (see LevelRecords),
    // so a save point costs the same at 10 levels and at 100,000.
    LevelData* playing = currentActiveLevel_ ? currentActiveLevel_->levelData : nullptr;
    const std::string* inPlay = playing && !IsOutsideCatalogue(*playing) ? &playing->Id() : nullptr;
    Platform::Record record = Platform::Record::MakeDictionary();
    record.Add("levels", Platform::Record::Shared(levelRecords_.SharedText(inPlay)));
    record.Add("coins", coins_);
    record.Add("game_points", gamePoints_);
    record.Add("num_levels_till_ad_shown", numLevelsTillAdShows_);
    return record;
}

bool GameController::OlderSaveFile(const std::string& name, Platform::SavedFile& file) const {
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    std::optional<Platform::SavedFile> found;
    if (registry && registry->IsOwnFile(name)) {
        // The registry's own file, which the registry has read and checked anyway.
        found = registry->OwnFileTopLevel(name);
    } else if (Engine::DataFolder::Exists(name)) {
        // Any other file is read here; a scan of its top-level keys spares checking one that cannot be an older save.
        auto text = Engine::DataFolder::ReadAllText(name);
        std::string error;
        if (text && MayHaveTopLevelKey(*text, kStandAloneKeys))
            found = Platform::SavedFile::Scan(std::make_shared<const std::string>(std::move(*text)), error);
    }
    if (!found || !found->text || !LooksLikeStandAloneSave(*found, SaveId())) return false;
    file = std::move(*found);
    return true;
}

bool GameController::LoadSave() {
    levelRecords_.Clear();
    completedIn_.clear();
    std::string legacyName = saveFileName + ".json";
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    const bool legacyIsOwn = registry && registry->IsOwnFile(legacyName);
    // The controller's member is by far the largest of the file: read in the pass that checks the file.
    auto read = [this](Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text) {
        ReadSaveData(scan, text);
    };
    // What a file that did not parse (or had no member) gave is dropped.
    auto forget = [this] {
        levelRecords_.Clear();
        completedIn_.clear();
        gamePoints_ = numLevelsTillAdShows_ = coins_ = 0;
    };
    if (legacyIsOwn) {
        // Read while the hub showed, as this would read it.
        std::any ahead = registry->TakeReadAhead(SaveId());
        if (auto* progress = std::any_cast<std::shared_ptr<SavedProgress>>(&ahead); progress && *progress) {
            TakeProgress(std::move(**progress));
            return true;
        }
    }
    if (legacyIsOwn && registry->ReadSaveData(SaveId(), read)) return true;
    forget();
    if (Platform::SavedFile older; OlderSaveFile(legacyName, older)) {
        Platform::JsonScanner scan(*older.text);
        ReadSaveData(scan, older.text);
        older = {};  // the registry lets go of the older layout once it has written its own
        // The older file goes only once the registry's file holds its progress.
        if (registry && registry->WriteInPlaceOfImported(legacyName))
            Engine::Log::Info("[GameController] Imported the older save file " + legacyName);
        else
            Engine::Log::Warning("[GameController] Read the older save file " + legacyName +
                                 "; it stays until its progress can be written to the save file");
        return true;
    }
    if (!registry || legacyIsOwn) return false;
    if (registry->ReadSaveData(SaveId(), read)) return true;
    forget();
    return false;
}

void GameController::ReadProgress(Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text,
                                  SavedProgress& progress) {
    // As the tree reader's json["…"] would: a missing key or another kind reads as 0 or no levels,
    // a repeated key's last value counts.
    progress.gamePoints = progress.levelsTillAd = progress.coins = 0;
    progress.records.Clear();
    if (!scan.EnterObject()) return;
    std::string_view key;
    while (scan.NextKey(key)) {
        if (key == "game_points") {
            progress.gamePoints = IntValue(scan);
        } else if (key == "num_levels_till_ad_shown") {
            progress.levelsTillAd = IntValue(scan);
        } else if (key == "coins") {
            progress.coins = IntValue(scan);
        } else if (key == "levels") {
            progress.records.Clear();
            progress.records.Read(scan, text);
        } else {
            scan.SkipValue();
        }
    }
}

void GameController::ReadSaveData(Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text) {
    SavedProgress progress;
    ReadProgress(scan, text, progress);
    TakeProgress(std::move(progress));
}

void GameController::TakeProgress(SavedProgress progress) {
    // The records this controller had (none, as it wakes) go on a thread of their own when long.
    LevelRecords::Release(std::exchange(levelRecords_, std::move(progress.records)));
    completedIn_.clear();
    coins_ = progress.coins;
    gamePoints_ = progress.gamePoints;
    numLevelsTillAdShows_ = progress.levelsTillAd;
}

void GameController::ReadSaveAhead(const std::string& fileName) {
    const std::filesystem::path path = Engine::DataFolder::FullPath(fileName);
    if (path.empty()) return;
    Platform::SaveReadAhead::Start(path, kSaveId, [](Platform::JsonScanner& scan, const std::shared_ptr<const std::string>& text) {
        auto progress = std::make_shared<SavedProgress>();
        ReadProgress(scan, text, *progress);
        return std::any(std::move(progress));
    });
}

void GameController::LoadWordFile() {
    // The browser build fetches the list after the first frames; until it
    // is here, every word outside the level counts as unknown, as while it loads.
    wordFileArriving_ = Engine::ContentFolder::Pending(wordFile.Path());
    if (wordFileArriving_) return;
    loadExtraWordsWorker_ = std::make_unique<LoadExtraWordsWorker>();
    LoadExtraWordsWorker* worker = loadExtraWordsWorker_.get();
#if defined(__EMSCRIPTEN__)
    // In the page, a thread's file reads go through the main thread; the list is read here.
    if (auto text = wordFile.Read(kMaxWordFileBytes)) worker->wordFileContents = std::move(*text);
    loaderThread_ = std::thread([worker] { worker->Run(); });
#else
    // The list is megabytes: read on the loader thread too, off the frame that starts the scene.
    loaderThread_ = std::thread([worker, file = wordFile] {
        if (auto text = file.Read(kMaxWordFileBytes)) worker->wordFileContents = std::move(*text);
        worker->Run();
    });
#endif
}

}  // namespace Lexiweave
