// The main thread's cost of a save point: the word game's controller over a
// catalogue of 300 or 10,000 levels, every one completed in the save, asks
// for a write (as a completed level, a bought hint or a granted reward does)
// and the frame ends. The candidate is that frame: the save registry makes
// the file's text from every record and hands it to its writing thread; the
// wait for the disk is outside the timing (it is another thread's). The
// baseline is what a plain registry would do in the frame: write the file
// itself, atomically (temporary file, flush to storage, rename), as the pause
// path does. The floor is the bytes of that text copied once.
//
// Target at 300 levels: 10 % of a 60 Hz frame, 1.67 ms. At 10,000 levels the
// figure is reported without a target.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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
#include "platform/Record.h"
#include "platform/SaveManager.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::CategoryInfo;
using Lexiweave::GameController;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;
using Lexiweave::PackInfo;

constexpr int kLevelsPerCategory = 100;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder (content and data at once) with `levels` copies of the shipped
// levels under new ids and a save in which each is completed, and a
// controller in a headless "Main_Grid" world that has read it.
class CompletedGame {
public:
    std::string error;
    std::unique_ptr<Engine::World> world;
    Platform::SaveManager* saves = nullptr;
    GameController* game = nullptr;

    explicit CompletedGame(int levels) : levels_(levels) {
        Engine::Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "lx-save-point-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder";
            return;
        }
        root_ = pattern;
        fs::create_directories(root_ / "word/levels");
        std::vector<std::string> shipped;
        for (int i = 1; i <= 300; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "word/levels/lvl-%03d.json", i);
            shipped.push_back(ReadFile(fs::path(LX_SOURCE_CONTENT_DIR) / name));
            if (shipped.back().empty()) {
                error = std::string("no shipped level ") + name;
                return;
            }
        }
        std::string records;
        for (int i = 0; i < levels; ++i) {
            char id[32];
            std::snprintf(id, sizeof id, "save-point-%05d", i);
            nlohmann::ordered_json level = nlohmann::ordered_json::parse(shipped[size_t(i) % shipped.size()]);
            level["id"] = id;
            std::string text = level.dump(2);
            paths_.push_back(std::string("word/levels/") + id + ".json");
            std::ofstream(root_ / paths_.back(), std::ios::binary) << text;
            LevelData data(text);
            LevelSaveData record(data);
            record.completed = true;
            records += records.empty() ? "[" : ",";
            records += "{\"id\":\"" + std::string(id) + "\",\"data\":" + Platform::WriteJson(record.Save()) + "}";
        }
        std::ofstream(root_ / "save.json", std::ios::binary)
            << "{\"save\":{\"levels\":" << records
            << "],\"coins\":12345,\"game_points\":987654,\"num_levels_till_ad_shown\":2}}";
    }
    ~CompletedGame() {
        world.reset();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // Points both folders here and starts the world and the controller, once.
    bool Open() {
        Engine::ContentFolder::SetRoot(root_);
        Engine::DataFolder::SetRoot(root_);
        if (world) return true;
        world = std::make_unique<Engine::World>();
        world->Scenes().Register("Main_Grid", 102, [](Engine::World&) {});
        world->Scenes().LoadImmediate("Main_Grid");
        saves = &Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
        Engine::SceneObject& object = Engine::SceneObject::Create("game");
        object.SetActive(false);
        game = &object.AddComponent<GameController>();
        std::vector<PackInfo> packs(1);
        for (size_t next = 0; next < paths_.size();) {
            CategoryInfo& category = packs[0].categoryInfos.emplace_back();
            category.displayName = "CATEGORY";
            for (int l = 0; l < kLevelsPerCategory && next < paths_.size(); ++l)
                category.levelFiles.emplace_back(paths_[next++]);
        }
        game->packInfos = std::move(packs);
        object.SetActive(true);
        world->Step(1 / 60.f);
        if (!game->LastLevelCompleted()) error = "the controller did not read every level as completed";
        return error.empty();
    }
    int Levels() const { return levels_; }

private:
    int levels_;
    fs::path root_;
    std::vector<std::string> paths_;
};

// One game at a time: the controller and the save registry are one-instance services.
CompletedGame& Game(int levels) {
    // The folders' settings are made first, so they are still there when the game goes at exit.
    static const bool foldersFirst = (Engine::DataFolder::SetRoot({}), Engine::ContentFolder::SetRoot({}), true);
    (void)foldersFirst;
    static std::unique_ptr<CompletedGame> game;
    if (!game || game->Levels() != levels) {
        game.reset();
        game = std::make_unique<CompletedGame>(levels);
    }
    return *game;
}

bool Ready(benchmark::State& state, CompletedGame& game) {
    if (game.error.empty() && game.Open()) return true;
    state.SkipWithError(game.error.c_str());
    return false;
}

void SavePoint_Floor(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    game.saves->Write();
    const std::string text = ReadFile(Engine::DataFolder::FullPath("save.json"));
    std::string copy(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(game.Levels()) + " completed levels, " + std::to_string(text.size() / 1024) +
                   " KB of save text copied");
}

void SavePoint_Baseline(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    for (auto _ : state) benchmark::DoNotOptimize(game.saves->Write());
    state.SetLabel("the file written in the frame, atomically");
}

void SavePoint_Registry(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    game.saves->Write();
    const std::string text = ReadFile(Engine::DataFolder::FullPath("save.json"));
    std::string copy(text.size(), '\0');
    const uint64_t before = game.saves->SavePointsWritten();
    // The floor is also taken in every iteration (untimed), so the two compare under the same load.
    double frameSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        game.saves->RequestWrite();
        game.world->Step(1 / 60.f);
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        game.saves->WaitForSavePoints();  // the writing thread's time, not the frame's
        start = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        floorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    if (game.saves->SavePointsWritten() - before != uint64_t(state.iterations()))
        state.SkipWithError("a frame that asked for a save point wrote none");
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    char label[200];
    std::snprintf(label, sizeof label, "the frame handing the text to the writing thread: %.3f ms, %.0fx the floor's %.3f ms%s",
                  frameSeconds * 1e3 / n, floorSeconds > 0 ? frameSeconds / floorSeconds : 0.0, floorSeconds * 1e3 / n,
                  game.Levels() == 300 ? "; target 1.67 ms" : "");
    state.SetLabel(label);
}

BENCHMARK(SavePoint_Floor)->Name("SavePoint300/Floor")->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePoint_Baseline)->Name("SavePoint300/Baseline")->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePoint_Registry)->Name("SavePoint300/SaveManager")->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePoint_Floor)->Name("SavePoint10000/Floor")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePoint_Baseline)->Name("SavePoint10000/Baseline")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavePoint_Registry)->Name("SavePoint10000/SaveManager")->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
