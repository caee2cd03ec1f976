// What a save costs the player over 300, 10,000 and 100,000 completed levels
// (the largest save is about 60 MB). The word game's controller has a level
// in play; each iteration changes that level's record, as a found word does,
// and then:
//   - MainThread: asks for a save point and runs the frame: the main
//     thread's part, which hands the save to the writer thread (target at
//     100,000 levels: 2 ms);
//   - ToDisk: the same, up to the flushed, renamed file (target: 1.5x the
//     baseline);
//   - Pause: the app pausing, on the main thread (target 5 ms at 100,000);
//   - Quit: the app pausing and its world going, a fresh game each time: the
//     main thread's CPU time (target 5 ms at 100,000) and the writes made,
//     which must be one.
// Each iteration of MainThread and Pause waits (untimed) for its write, so
// their iteration counts are fixed. The floor is serialising the one changed record. The baseline is an
// independent writer of the same bytes: a temporary file written in one
// call, flushed, renamed over the save.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
#include "engine/io/AtomicFile.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/Record.h"
#include "platform/SaveManager.h"
#include "word/game/GameController.h"
#include "word/game/WordStatistics.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::CategoryInfo;
using Lexiweave::GameController;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;
using Lexiweave::PackInfo;

constexpr int kCatalogueLevels = 300;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::atomic<int> gCommits{0};
void CountCommit() { ++gCommits; }

// A folder (content and data at once) with copies of the 300 shipped levels
// under new ids as the catalogue, a save in which `levels` records (those
// 300 and more) are completed, and a controller in a headless "Main_Grid"
// world that has read it and plays the first level.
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
        std::vector<std::string> records;
        for (int i = 1; i <= kCatalogueLevels; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "word/levels/lvl-%03d.json", i);
            std::string shipped = ReadFile(fs::path(LX_SOURCE_CONTENT_DIR) / name);
            if (shipped.empty()) {
                error = std::string("no shipped level ") + name;
                return;
            }
            nlohmann::ordered_json level = nlohmann::ordered_json::parse(shipped);
            level["id"] = Id(i - 1);
            std::string text = level.dump(2);
            paths_.push_back("word/levels/" + Id(i - 1) + ".json");
            std::ofstream(root_ / paths_.back(), std::ios::binary) << text;
            LevelData data(text);
            LevelSaveData record(data);
            record.completed = true;
            records.push_back(Platform::WriteJson(record.Save()));
        }
        std::ofstream save(root_ / "save.json", std::ios::binary);
        save << "{\"save\":{\"levels\":[";
        for (int i = 0; i < levels; ++i)
            save << (i ? "," : "") << "{\"id\":\"" << Id(i) << "\",\"data\":" << records[size_t(i) % records.size()] << "}";
        save << "],\"coins\":12345,\"game_points\":987654,\"num_levels_till_ad_shown\":2}}";
    }
    ~CompletedGame() {
        world.reset();
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    static std::string Id(int i) {
        char id[32];
        std::snprintf(id, sizeof id, "save-point-%06d", i);
        return id;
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
        packs[0].categoryInfos.emplace_back().displayName = "CATEGORY";
        for (const std::string& path : paths_) packs[0].categoryInfos[0].levelFiles.emplace_back(path);
        game->packInfos = std::move(packs);
        object.SetActive(true);
        // The player's statistics, a member of the same file, as the scene has them.
        Engine::SceneObject::Create("statistics").AddComponent<Lexiweave::WordStatistics>();
        world->Step(1 / 60.f);
        if (!game->LastLevelCompleted()) error = "the controller did not read every level as completed";
        game->StartLevel(0, 0, 0);
        if (!game->CurrentActiveLevel()) error = "no level in play";
        world->Step(1 / 60.f);
        saves->WaitForSavePoints();
        return error.empty();
    }
    // The change a found word makes to the record in play.
    void ChangeRecord() {
        LevelSaveData& record = *game->CurrentActiveLevel()->levelSaveData;
        record.extraWords = record.extraWords == 1 ? 2 : 1;
    }
    int Levels() const { return levels_; }
    fs::path SavePath() const { return root_ / "save.json"; }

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

std::string Megabytes(const fs::path& path) {
    char text[32];
    std::error_code ec;
    std::snprintf(text, sizeof text, "%.1f MB", double(fs::file_size(path, ec)) / 1e6);
    return text;
}

void SavePoint_Floor(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    const std::string id = game.game->CurrentActiveLevel()->levelData->Id();
    for (auto _ : state) {
        game.ChangeRecord();
        std::string text = "{\"id\":";
        Platform::AppendJsonString(text, id);
        text += ",\"data\":";
        game.game->CurrentActiveLevel()->levelSaveData->AppendJson(text);
        text += '}';
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel("serialising the one changed record");
}

void SavePoint_Baseline(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    game.saves->Write();
    const std::string text = ReadFile(game.SavePath());
    const std::string temp = game.SavePath().string() + ".baseline";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
        ok = (fd >= 0 && ::close(fd) == 0) && ok && ::rename(temp.c_str(), game.SavePath().c_str()) == 0;
        if (!ok) state.SkipWithError("the baseline's write failed");
    }
    state.SetLabel("an independent writer of the same bytes (" + Megabytes(game.SavePath()) +
                   "): one write, fsync, rename");
}

void SavePoint_MainThread(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    const uint64_t before = game.saves->SavePointsWritten();
    for (auto _ : state) {
        game.ChangeRecord();
        game.saves->RequestWrite();
        game.world->Step(1 / 60.f);
        state.PauseTiming();
        game.saves->WaitForSavePoints();  // the writer thread's time, not the frame's
        state.ResumeTiming();
    }
    if (game.saves->SavePointsWritten() - before != uint64_t(state.iterations()))
        state.SkipWithError("a frame that asked for a save point wrote none");
    state.SetLabel(std::string("the frame that asks for a save point, handing it to the writer thread") +
                   (game.Levels() == 100000 ? " (target 2 ms)" : ""));
}

void SavePoint_ToDisk(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    for (auto _ : state) {
        game.ChangeRecord();
        game.saves->RequestWrite();
        game.world->Step(1 / 60.f);
        game.saves->WaitForSavePoints();
    }
    state.SetLabel("the save point's frame up to the flushed, renamed file (target <= 1.5x the baseline)");
}

void SavePoint_Pause(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    for (auto _ : state) {
        game.ChangeRecord();
        game.world->SendPause(true);
        state.PauseTiming();
        game.saves->WaitForSavePoints();
        game.world->SendPause(false);
        game.world->Step(1 / 60.f);  // the app plays on between pauses
        state.ResumeTiming();
    }
    state.SetLabel(std::string("the app pausing, on the main thread; the write is the writer thread's") +
                   (game.Levels() == 100000 ? " (target 5 ms)" : ""));
}

// Manual time: the main thread's CPU time while the app pauses and its world goes (the wait for the
// writer thread's last write is not the main thread's work).
void SavePoint_Quit(benchmark::State& state) {
    CompletedGame& game = Game(int(state.range(0)));
    if (!Ready(state, game)) return;
    Engine::AtomicFile::SetCommitHook(&CountCommit);
    int writes = 0;
    double wall = 0;
    for (auto _ : state) {
        if (!game.Open()) return state.SkipWithError(game.error.c_str());
        game.ChangeRecord();
        gCommits = 0;
        const auto start = std::chrono::steady_clock::now();
        double cpu = ThreadSeconds();
        game.world->SendPause(true);
        game.world.reset();
        cpu = ThreadSeconds() - cpu;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        writes = std::max(writes, gCommits.load());
        state.SetIterationTime(cpu);
    }
    Engine::AtomicFile::SetCommitHook(nullptr);
    game.Open();
    char label[200];
    std::snprintf(label, sizeof label, "the app pausing and quitting: main thread's CPU time; %d write(s) at quit, %.1f ms until it is on disk%s",
                  writes, wall * 1e3 / double(std::max<benchmark::IterationCount>(state.iterations(), 1)),
                  game.Levels() == 100000 ? " (target 5 ms)" : "");
    state.SetLabel(label);
    if (writes != 1) state.SkipWithError("quitting did not write exactly once");
}

#define SAVE_POINT_ROWS(N)                                                                                              \
    BENCHMARK(SavePoint_Floor)->Name("SavePoint" #N "/Floor")->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime();     \
    BENCHMARK(SavePoint_Baseline)->Name("SavePoint" #N "/Baseline")->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(SavePoint_MainThread)->Name("SavePoint" #N "/MainThread")->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50); \
    BENCHMARK(SavePoint_ToDisk)->Name("SavePoint" #N "/ToDisk")->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime();   \
    BENCHMARK(SavePoint_Pause)->Name("SavePoint" #N "/Pause")->Arg(N)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50); \
    BENCHMARK(SavePoint_Quit)->Name("SavePoint" #N "/Quit")->Arg(N)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

SAVE_POINT_ROWS(300)
SAVE_POINT_ROWS(10000)
SAVE_POINT_ROWS(100000)

}  // namespace
