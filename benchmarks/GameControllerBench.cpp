// The word game's controller over large catalogues, every level completed in
// the save: 300, 10,000 and 100,000 levels (the 300 shipped levels repeated
// under new ids, in packs of 10 categories of up to 100 levels). Each
// catalogue is generated once into a temporary folder: its own content
// folder (the generated catalogue.json, with every level's id, and level
// files; the rest of the shipped content linked in) and its own data folder
// holding save.json.
//
// The floor of every start-up row is what start-up cannot avoid: reading
// the catalogue and the save with plain POSIX open/read/close.
//
// StartUp (10,000 levels): the catalogue file applied to a controller
// (CatalogueFile::Apply) and the controller's object switched on in a
// headless "Main_Grid" world with its save manager (which reads and parses
// the save). Target: within 2x the floor. Other work on the machine moves
// both figures, so the label also gives the ratio to the floor read in the
// same iterations.
//
// MainGrid<N>: the real scene "Main_Grid" (every screen, the controller,
// the menus) over the catalogue of N levels. SceneSwitch is the wall time
// of loading the scene; FirstFrame the wall time from the start of loading
// to the end of its first frame (World::Step and the draw list): the main
// thread is busy or waiting for the threads that read the save's level
// records all along, while the dictionary's loader thread runs beside it
// without holding it up. Target at 100,000 levels: at most 100 ms.
//
// SaveText (10,000 levels): the controller's record turned into the save's
// text (GameController::Save then Platform::WriteJson, what the save
// registry writes). The baseline writes the same text straight into one
// string from the records (the set-up checks the bytes are identical, and
// identical to nlohmann::ordered_json's dump, shown as its own row).
// Target: within 1.5x the direct writer.
//
// SaveFile: putting that text on disk. The baseline is a plain
// open/write/close; AtomicFile::Write adds the temporary file, fsync and
// rename that keep the old save if the write is cut short.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BigCatalogue.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIRuntime.h"
#include "platform/Record.h"
#include "platform/SaveManager.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::CatalogueFile;
using Lexiweave::GameController;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;

using Bench::BigCatalogue;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const BigCatalogue& Catalogue(int levels) {
    static std::map<int, std::unique_ptr<BigCatalogue>> catalogues;
    auto& slot = catalogues[levels];
    if (!slot) slot = std::make_unique<BigCatalogue>(levels);
    slot->Use();
    return *slot;
}

bool Ready(benchmark::State& state, const BigCatalogue& catalogue) {
    if (!catalogue.error.empty()) {
        state.SkipWithError(catalogue.error.c_str());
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

GameController& CreateController() {
    Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
    Engine::SceneObject& object = Engine::SceneObject::Create("game");
    object.SetActive(false);
    GameController& game = object.AddComponent<GameController>();
    CatalogueFile::Apply(Engine::TextAsset("word/catalogue.json"), game);
    game.wordFile = {};  // the dictionary loads on its own thread; not part of the controller's start-up
    object.SetActive(true);
    return game;
}

void Floor(benchmark::State& state, int levels) {
    const BigCatalogue& catalogue = Catalogue(levels);
    if (!Ready(state, catalogue)) return;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = catalogue.ReadFloor();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("POSIX reads of the catalogue and the save, " + std::to_string(bytes / 1024) + " KB");
}

void StartUp_GameController(benchmark::State& state) {
    const BigCatalogue& catalogue = Catalogue(10000);
    if (!Ready(state, catalogue)) return;
    bool allCompleted = true;
    double floorSeconds = 0, startSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeWorld();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        GameController& game = CreateController();
        startSeconds += SecondsSince(start);
        state.PauseTiming();
        allCompleted = allCompleted && game.LastLevelCompleted() && game.Coins() == 12345;
        world.reset();  // the save manager writes the save as it goes; not part of starting
        auto floorStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(catalogue.ReadFloor());
        floorSeconds += SecondsSince(floorStart);
        state.ResumeTiming();
    }
    if (!allCompleted) state.SkipWithError("the controller did not read every level as completed");
    char label[200];
    std::snprintf(label, sizeof label,
                  "catalogue applied and controller created; interleaved with the floor: %.1f ms vs %.1f ms = %.2fx "
                  "(target <= 2x the floor)",
                  startSeconds * 1e3 / double(state.iterations()), floorSeconds * 1e3 / double(state.iterations()),
                  floorSeconds > 0 ? startSeconds / floorSeconds : 0.0);
    state.SetLabel(label);
}

// Loading the real scene "Main_Grid" over the catalogue of `levels` levels;
// `firstFrame`: also its first frame, timed as the main thread's CPU time.
void MainGrid(benchmark::State& state, int levels, bool firstFrame) {
    const BigCatalogue& catalogue = Catalogue(levels);
    if (!Ready(state, catalogue)) return;
    bool allCompleted = true;
    for (auto _ : state) {
        auto world = std::make_unique<Engine::World>();
        auto ui = std::make_unique<Engine::UIRuntime>(*world);
        world->SetScreenSize({1080, 1920});
        Lexiweave::App::RegisterScenes(*world);
        Engine::DrawList list;
        auto wall = std::chrono::steady_clock::now();
        world->Scenes().LoadImmediate("Main_Grid");
        if (firstFrame) {
            world->Step(1.0f / 60);
            Engine::DrawListBuilder::Build(*world, list);
        }
        state.SetIterationTime(SecondsSince(wall));
        GameController* game = GameController::Instance();
        allCompleted = allCompleted && game && game->LastLevelCompleted();
        world->SendPause(true);
        world->DestroyImmediate(world->ActiveSceneRoot());
        ui.reset();
        world.reset();
    }
    if (!allCompleted) state.SkipWithError("the controller did not read every level as completed");
    std::string label = std::to_string(levels) + " completed levels; ";
    label += firstFrame ? "wall time of loading the scene and its first frame" : "wall time of loading the scene";
    if (firstFrame && levels == 100000) label += " (target 100 ms)";
    state.SetLabel(label);
}

// ---- saving ----------------------------------------------------------------------

// The save's record built with nlohmann's ordered JSON, from the same records.
std::string NlohmannSaveText(GameController& game, const std::vector<std::string>& ids) {
    using Json = nlohmann::ordered_json;
    Json root = Json::object();
    Json& levels = root["levels"] = Json::array();
    for (const std::string& id : ids) {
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

// The same text written straight into one string, as a hand-written saver would.
void AppendInt(std::string& out, long long v) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, end);
}
std::string DirectSaveText(GameController& game, const std::vector<std::string>& ids) {
    std::string out;
    out.reserve(size_t(ids.size()) * 600);
    out += "{\"levels\":[";
    bool firstLevel = true;
    for (const std::string& id : ids) {
        const LevelSaveData* record = game.GetLevelSaveData(id);
        if (!record) continue;
        if (!firstLevel) out += ',';
        firstLevel = false;
        out += "{\"id\":\"";
        out += id;
        out += "\",\"data\":{\"found_words\":[";
        for (size_t i = 0; i < record->foundWords.size(); ++i) {
            if (i) out += ',';
            out += '"';
            out += record->foundWords[i];
            out += '"';
        }
        out += "],\"hint_indices\":[";
        bool firstHint = true;
        for (const auto& [word, flags] : record->hintIndicesUsed) {
            if (!firstHint) out += ',';
            firstHint = false;
            out += "{\"key\":\"";
            out += word;
            out += "\",\"value\":[";
            for (size_t i = 0; i < flags.size(); ++i) {
                if (i) out += ',';
                out += flags[i] ? "true" : "false";
            }
            out += "]}";
        }
        out += "],\"character_grid\":[";
        for (size_t r = 0; r < record->characterGrid.size(); ++r) {
            if (r) out += ',';
            out += '[';
            const std::u16string& row = record->characterGrid[r];
            for (size_t c = 0; c < row.size(); ++c) {
                if (c) out += ',';
                AppendInt(out, row[c]);
            }
            out += ']';
        }
        out += "],\"completed\":";
        out += record->completed ? "true" : "false";
        out += ",\"extra_words\":";
        AppendInt(out, record->extraWords);
        out += "}}";
    }
    out += "],\"coins\":";
    AppendInt(out, game.Coins());
    out += ",\"game_points\":";
    AppendInt(out, game.GamePoints());
    out += ",\"num_levels_till_ad_shown\":";
    AppendInt(out, game.NumLevelsTillAdShows());
    out += '}';
    return out;
}

// One controller over the 10,000-level catalogue, kept for the save benchmarks.
struct LoadedController {
    const BigCatalogue& catalogue = Catalogue(10000);
    std::unique_ptr<Engine::World> world = MakeWorld();
    GameController& game = CreateController();
};

LoadedController& Loaded() {
    static LoadedController loaded;
    loaded.catalogue.Use();
    return loaded;
}

void SaveText_Baseline(benchmark::State& state) {
    if (!Ready(state, Catalogue(10000))) return;
    LoadedController& loaded = Loaded();
    size_t size = 0;
    for (auto _ : state) {
        std::string text = DirectSaveText(loaded.game, loaded.catalogue.levelIds);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("direct string writer, " + std::to_string(loaded.catalogue.levelIds.size()) + " level records, " +
                   std::to_string(size / 1024) + " KB");
}

void SaveText_Nlohmann(benchmark::State& state) {
    if (!Ready(state, Catalogue(10000))) return;
    LoadedController& loaded = Loaded();
    for (auto _ : state) {
        std::string text = NlohmannSaveText(loaded.game, loaded.catalogue.levelIds);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("nlohmann::ordered_json tree, then dump");
}

void SaveText_GameController(benchmark::State& state) {
    if (!Ready(state, Catalogue(10000))) return;
    LoadedController& loaded = Loaded();
    const std::string ours = Platform::WriteJson(loaded.game.Save());
    if (ours != DirectSaveText(loaded.game, loaded.catalogue.levelIds) ||
        ours != NlohmannSaveText(loaded.game, loaded.catalogue.levelIds)) {
        state.SkipWithError("the save texts differ");
        return;
    }
    for (auto _ : state) {
        std::string text = Platform::WriteJson(loaded.game.Save());
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel("Save() then WriteJson; the same bytes as both others (target <= 1.5x)");
}

void SaveFile_Baseline(benchmark::State& state) {
    if (!Ready(state, Catalogue(10000))) return;
    LoadedController& loaded = Loaded();
    const std::string text = Platform::WriteJson(loaded.game.Save());
    const fs::path path = loaded.catalogue.root / "plain-save.json";
    for (auto _ : state) {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            ssize_t n = write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += size_t(n);
        }
        if (fd >= 0) close(fd);
    }
    state.SetLabel("open, write, close (no fsync), " + std::to_string(text.size() / 1024) + " KB");
}

void SaveFile_AtomicFile(benchmark::State& state) {
    if (!Ready(state, Catalogue(10000))) return;
    LoadedController& loaded = Loaded();
    const std::string text = Platform::WriteJson(loaded.game.Save());
    const fs::path path = loaded.catalogue.root / "atomic-save.json";
    for (auto _ : state) benchmark::DoNotOptimize(Engine::AtomicFile::Write(path, text));
    state.SetLabel("temporary file, write, fsync, rename");
}

BENCHMARK_CAPTURE(Floor, 10000, 10000)->Name("StartUp/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUp_GameController)->Name("StartUp/GameController")->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(Floor, 300, 300)->Name("MainGrid300/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MainGrid, switch300, 300, false)->Name("MainGrid300/SceneSwitch")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(MainGrid, frame300, 300, true)->Name("MainGrid300/FirstFrame")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Floor, 10000, 10000)->Name("MainGrid10000/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MainGrid, switch10000, 10000, false)->Name("MainGrid10000/SceneSwitch")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(MainGrid, frame10000, 10000, true)->Name("MainGrid10000/FirstFrame")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_CAPTURE(Floor, 100000, 100000)->Name("MainGrid100000/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MainGrid, switch100000, 100000, false)->Name("MainGrid100000/SceneSwitch")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(MainGrid, frame100000, 100000, true)->Name("MainGrid100000/FirstFrame")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

BENCHMARK(SaveText_Baseline)->Name("SaveText/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveText_Nlohmann)->Name("SaveText/Nlohmann")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveText_GameController)->Name("SaveText/GameController")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveFile_Baseline)->Name("SaveFile/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveFile_AtomicFile)->Name("SaveFile/AtomicFile")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
