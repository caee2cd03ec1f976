// The word game's controller over a large catalogue: 10,000 levels (the 300
// shipped levels repeated under new ids, in 10 packs of 10 categories of 100
// levels), every one of them completed in the save. The level files and the
// save are generated once into a temporary folder that serves as both the
// content folder and the data folder.
//
// StartUp: creating the controller in a headless world with a save manager
// in the scene "Main_Grid": the component configured with the catalogue, then
// its object switched on (which reads every level file, reads the save and,
// with every level completed, parses every level to find the next one). The
// baseline is the floor: only reading the 10,000 level texts and the save
// file through the same readers. Target: within 3x the floor. Since other
// work on the machine moves both figures, the candidate's label also gives
// the ratio to the floor read in the same iterations.
//
// Save: the controller's record turned into the save's text
// (GameController::Save then Platform::WriteJson, what the save registry
// writes). The baseline builds the same tree with nlohmann::ordered_json and
// dumps it; the set-up checks that both give the same text. Target: at least
// 2x faster.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextAsset.h"
#include "platform/Record.h"
#include "platform/SaveManager.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::CategoryInfo;
using Lexiweave::GameController;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;
using Lexiweave::PackInfo;

constexpr int kPacks = 10;
constexpr int kCategoriesPerPack = 10;
constexpr int kLevelsPerCategory = 100;
constexpr int kLevels = kPacks * kCategoriesPerPack * kLevelsPerCategory;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The generated folder: word/levels/bench-NNNNN.json and save.json.
class BigCatalogue {
public:
    fs::path root;
    std::vector<std::string> levelPaths;  // below the content folder, in play order
    std::vector<std::string> levelIds;
    std::string error;  // why the set-up failed, if it did

    BigCatalogue() {
        Engine::Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "lx-controller-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder";
            return;
        }
        root = pattern;
        std::vector<std::string> shipped;
        for (int i = 1; i <= 300; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "word/levels/lvl-%03d.json", i);
            std::string text = ReadFile(fs::path(LX_SOURCE_CONTENT_DIR) / name);
            if (text.empty()) {
                error = std::string("no shipped level ") + name;
                return;
            }
            shipped.push_back(std::move(text));
        }
        fs::create_directories(root / "word/levels");
        std::string levels;
        for (int i = 0; i < kLevels; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "bench-%05d", i);
            nlohmann::ordered_json level = nlohmann::ordered_json::parse(shipped[size_t(i) % shipped.size()]);
            level["id"] = id;
            std::string text = level.dump(2);
            levelPaths.push_back(std::string("word/levels/") + id + ".json");
            levelIds.push_back(id);
            WriteFile(root / levelPaths.back(), text);

            // A completed level's record is a fresh record marked completed.
            LevelData data(text);
            LevelSaveData record(data);
            record.completed = true;
            levels += levels.empty() ? "[" : ",";
            levels += "{\"id\":\"" + std::string(id) + "\",\"data\":" + Platform::WriteJson(record.Save()) + "}";
        }
        levels += "]";
        WriteFile(root / "save.json", "{\"save\":{\"levels\":" + levels +
                                          ",\"coins\":12345,\"game_points\":987654,\"num_levels_till_ad_shown\":2}}");
        Engine::ContentFolder::SetRoot(root);
        Engine::DataFolder::SetRoot(root);
    }
    ~BigCatalogue() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    std::vector<PackInfo> Packs() const {
        std::vector<PackInfo> packs(kPacks);
        size_t next = 0;
        for (int p = 0; p < kPacks; ++p) {
            packs[size_t(p)].packName = "PACK " + std::to_string(p + 1);
            for (int c = 0; c < kCategoriesPerPack; ++c) {
                CategoryInfo& category = packs[size_t(p)].categoryInfos.emplace_back();
                category.displayName = "CATEGORY " + std::to_string(c + 1);
                category.coinsAwarded = 25;
                for (int l = 0; l < kLevelsPerCategory; ++l) category.levelFiles.emplace_back(levelPaths[next++]);
            }
        }
        return packs;
    }
};

const BigCatalogue& Catalogue() {
    static const BigCatalogue catalogue;
    return catalogue;
}

bool HaveCatalogue(benchmark::State& state) {
    if (!Catalogue().error.empty()) {
        state.SkipWithError(Catalogue().error.c_str());
        return false;
    }
    return true;
}

// A headless world in the scene "Main_Grid" with its save manager.
std::unique_ptr<Engine::World> MakeWorld() {
    auto world = std::make_unique<Engine::World>();
    world->Scenes().Register("Main_Grid", 102, [](Engine::World&) {});
    world->Scenes().LoadImmediate("Main_Grid");
    return world;
}

GameController& CreateController(std::vector<PackInfo> packs) {
    Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
    Engine::SceneObject& object = Engine::SceneObject::Create("game");
    object.SetActive(false);
    GameController& game = object.AddComponent<GameController>();
    game.packInfos = std::move(packs);
    object.SetActive(true);
    return game;
}

// The floor: every level text and the save read, nothing more; their size in bytes.
size_t ReadEverything() {
    size_t bytes = 0;
    for (const std::string& path : Catalogue().levelPaths)
        if (auto text = Engine::TextAsset(path).Read()) bytes += text->size();
    if (auto save = Engine::DataFolder::ReadAllText("save.json")) bytes += save->size();
    return bytes;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StartUp_Baseline(benchmark::State& state) {
    if (!HaveCatalogue(state)) return;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = ReadEverything();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(std::to_string(kLevels) + " level files and the save, " + std::to_string(bytes / 1024) + " KB");
}

void StartUp_GameController(benchmark::State& state) {
    if (!HaveCatalogue(state)) return;
    bool allCompleted = true;
    // Other work on the machine moves both figures from run to run; the floor
    // is also read once in every iteration (untimed), so the two can be
    // compared under the same load.
    double floorSeconds = 0, startSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeWorld();
        std::vector<PackInfo> packs = Catalogue().Packs();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        GameController& game = CreateController(std::move(packs));
        startSeconds += SecondsSince(start);
        state.PauseTiming();
        allCompleted = allCompleted && game.LastLevelCompleted() && game.Coins() == 12345;
        world.reset();  // the save manager writes the save as it goes; not part of starting
        auto floorStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadEverything());
        floorSeconds += SecondsSince(floorStart);
        state.ResumeTiming();
    }
    if (!allCompleted) state.SkipWithError("the controller did not read every level as completed");
    char label[160];
    std::snprintf(label, sizeof label, "interleaved with the floor: %.1f ms vs %.1f ms = %.2fx (target <= 3x the floor)",
                  startSeconds * 1e3 / double(state.iterations()), floorSeconds * 1e3 / double(state.iterations()),
                  floorSeconds > 0 ? startSeconds / floorSeconds : 0.0);
    state.SetLabel(label);
}

// The save's record built with nlohmann's ordered JSON, from the same records.
std::string BaselineSaveText(GameController& game) {
    using Json = nlohmann::ordered_json;
    Json root = Json::object();
    Json& levels = root["levels"] = Json::array();
    for (const std::string& id : Catalogue().levelIds) {
        const LevelSaveData* record = game.GetLevelSaveData(id);
        if (!record) continue;
        Json data = Json::object();
        data["found_words"] = record->foundWords;
        Json& hints = data["hint_indices"] = Json::array();
        for (const auto& [word, flags] : record->hintIndicesUsed) {
            Json entry = Json::object();
            entry["key"] = word;
            Json& value = entry["value"] = Json::array();
            for (bool flag : flags) value.push_back(flag);
            hints.push_back(std::move(entry));
        }
        Json& grid = data["character_grid"] = Json::array();
        for (const std::u16string& row : record->characterGrid) {
            Json codes = Json::array();
            for (char16_t code : row) codes.push_back(int(code));
            grid.push_back(std::move(codes));
        }
        data["completed"] = record->completed;
        data["extra_words"] = record->extraWords;
        Json entry = Json::object();
        entry["id"] = id;
        entry["data"] = std::move(data);
        levels.push_back(std::move(entry));
    }
    root["coins"] = game.Coins();
    root["game_points"] = game.GamePoints();
    root["num_levels_till_ad_shown"] = game.NumLevelsTillAdShows();
    return root.dump();
}

// One controller over the big catalogue, kept for the save benchmarks.
struct LoadedController {
    std::unique_ptr<Engine::World> world = MakeWorld();
    GameController& game = CreateController(Catalogue().Packs());
};

LoadedController& Loaded() {
    static LoadedController loaded;
    return loaded;
}

void Save_Baseline(benchmark::State& state) {
    if (!HaveCatalogue(state)) return;
    GameController& game = Loaded().game;
    size_t size = 0;
    for (auto _ : state) {
        std::string text = BaselineSaveText(game);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(std::to_string(kLevels) + " level records, " + std::to_string(size / 1024) + " KB");
}

void Save_GameController(benchmark::State& state) {
    if (!HaveCatalogue(state)) return;
    GameController& game = Loaded().game;
    if (Platform::WriteJson(game.Save()) != BaselineSaveText(game)) {
        state.SkipWithError("the controller's save text differs from the baseline's");
        return;
    }
    for (auto _ : state) {
        std::string text = Platform::WriteJson(game.Save());
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("target >= 2x faster");
}

BENCHMARK(StartUp_Baseline)->Name("StartUp/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUp_GameController)->Name("StartUp/GameController")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save_Baseline)->Name("Save/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save_GameController)->Name("Save/GameController")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
