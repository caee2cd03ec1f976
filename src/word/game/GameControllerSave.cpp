// GameController: saved progress and the extra-word dictionary's loading.

#include <limits>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelIdScan.h"
#include "word/model/LevelSaveData.h"
#include "word/model/LoadExtraWordsWorker.h"

namespace Lexiweave {
namespace {
int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// The older stand-alone file holds the controller's record itself; the save
// registry's file (which may have the same name) holds one member per save id.
const std::initializer_list<std::string_view> kStandAloneKeys = {"levels", "coins", "game_points",
                                                                  "num_levels_till_ad_shown"};
// The registry's file has this controller's record under its save id; the
// older file is that record itself, with its list of levels at the top.
bool LooksLikeStandAloneSave(const Platform::JsonNode& root, const std::string& saveId) {
    if (root.HasKey(saveId)) return false;
    if (root.HasKey("levels")) return root["levels"].IsArray();
    for (std::string_view key : kStandAloneKeys)
        if (root.HasKey(key) && !root[key].IsNumber()) return false;
    for (std::string_view key : kStandAloneKeys)
        if (root.HasKey(key)) return true;
    return false;
}
}  // namespace

std::string GameController::SaveFilePath() const { return Engine::DataFolder::FullPath(saveFileName + ".json"); }

Platform::Record GameController::Save() {
    // The list of levels is written straight to its JSON text, the same bytes
    // as a tree of records would give: with thousands of levels, building the
    // tree cost more than writing the text.
    std::string levels = "[";
    for (size_t i = 0; i < levelSaveDatas_.size(); ++i) {
        const auto& [id, data] = levelSaveDatas_[i];
        levels += i ? ",{\"id\":" : "{\"id\":";
        Platform::AppendJsonString(levels, id);
        levels += ",\"data\":";
        data->AppendJson(levels);
        levels += '}';
    }
    levels += ']';
    Platform::Record record = Platform::Record::MakeDictionary();
    record.Add("levels", Platform::Record::Json(std::move(levels)));
    record.Add("coins", coins_);
    record.Add("game_points", gamePoints_);
    record.Add("num_levels_till_ad_shown", numLevelsTillAdShows_);
    return record;
}

// The older stand-alone file's top level, when it is there and has that layout.
std::optional<Platform::JsonNode> GameController::OlderSaveFile(const std::string& name) const {
    std::optional<Platform::JsonNode> root;
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    if (registry) root = registry->OwnFileTopLevel(name);
    // In the scene "Main_Grid" it is the registry's own file, which the
    // registry has parsed anyway; any other file is read here, and a scan of
    // its top-level keys spares parsing one that cannot be an older save.
    if (!root && Engine::DataFolder::Exists(name)) {
        auto text = Engine::DataFolder::ReadAllText(name);
        if (text && MayHaveTopLevelKey(*text, kStandAloneKeys)) root = Platform::JsonReader::Parse(*text);
    }
    if (root && root->IsObject() && LooksLikeStandAloneSave(*root, SaveId())) return root;
    return std::nullopt;
}

bool GameController::LoadSave() {
    levelSaveDatas_.clear();
    levelSaveIndex_.clear();
    std::string legacyName = saveFileName + ".json";
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    if (std::optional<Platform::JsonNode> older = OlderSaveFile(legacyName)) {
        ParseSaveData(*older);
        older.reset();  // the registry lets go of the older layout once it has written its own
        // The older file goes only once the registry's file holds its progress.
        if (registry && registry->WriteInPlaceOfImported(legacyName))
            Engine::Log::Info("[GameController] Imported the older save file " + legacyName);
        else
            Engine::Log::Warning("[GameController] Read the older save file " + legacyName +
                                 "; it stays until its progress can be written to the save file");
        return true;
    }
    if (!registry) return false;
    std::optional<Platform::JsonNode> member = registry->GetSaveData(SaveId());
    if (!member) return false;
    ParseSaveData(*member);
    return true;
}

void GameController::ParseSaveData(const Platform::JsonNode& json) {
    gamePoints_ = ClampToInt(json["game_points"].Int());
    numLevelsTillAdShows_ = ClampToInt(json["num_levels_till_ad_shown"].Int());
    coins_ = ClampToInt(json["coins"].Int());
    for (Platform::JsonNode entry : json["levels"].Array())
        StoreLevelSaveData(entry["id"].Text(), std::make_unique<LevelSaveData>(entry["data"]));
}

void GameController::LoadWordFile() {
    loadExtraWordsWorker_ = std::make_unique<LoadExtraWordsWorker>();
    if (auto text = wordFile.Read(kMaxWordFileBytes)) loadExtraWordsWorker_->wordFileContents = std::move(*text);
    LoadExtraWordsWorker* worker = loadExtraWordsWorker_.get();
    loaderThread_ = std::thread([worker] { worker->Run(); });
}

}  // namespace Lexiweave
