// The main thread's cost of the end of a quiz round: a victory with three
// stars, a new high score, a finished round counted and the last level
// advanced, in a headless world whose current scene is the level. The
// candidate is the frame in which the round ends: the settings and the level
// map change in memory, and at the frame's end each file's text is made once
// and handed to its writing thread (the wait for the disk is another
// thread's, outside the timing). The baseline is every change written at
// once, atomically, in the frame (temporary file, flush to storage, rename),
// as the quiz used to. The floor is the same changes and texts with no write
// at all. Target: 0.5 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/DataFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "platform/LevelMapProgress.h"
#include "platform/StoreSavePoints.h"
#include "quiz/RoundEnd.h"
#include "quiz/RoundSounds.h"

namespace {

namespace fs = std::filesystem;

// Takes the save points' texts and writes nothing.
class NoWriter : public Engine::SavePointWriter {
public:
    bool WriteNow(const std::string&, std::string text) override {
        benchmark::DoNotOptimize(text.data());
        return true;
    }
    void WriteLater(const std::string&, std::string text) override { benchmark::DoNotOptimize(text.data()); }
};

// Starts the end of a round and keeps it from resuming (its panel is not what is measured).
class RoundEnder : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Bench.RoundEnder"; }
    void End() {
        end = std::make_unique<Brainfair::RoundEnd>(sounds);
        end->LevelBookkeeping(1);
        end->ReadHighScore();
        Brainfair::RoundResult result;
        result.correctAnswers = 10;
        result.seats.push_back({"Player 1", Engine::Color::White(), score += 10});
        result.authoredSeats = 1;
        StartRoutine(end->Victory(std::move(result), 1.0f));
    }
    void Stop() { StopAllRoutines(); }

private:
    Brainfair::RoundSounds sounds;
    std::unique_ptr<Brainfair::RoundEnd> end;
    float score = 0;
};

enum class Writes { Floor, InPlace, SavePoints };

class QuizLevel {
public:
    std::string error;

    explicit QuizLevel(Writes writes) : writes_(writes) {
        Engine::Log::SetQuiet(true);
        std::string pattern = (fs::temp_directory_path() / "lx-quiz-round-end-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary folder";
            return;
        }
        root_ = pattern;
        Engine::DataFolder::SetRoot(root_);
        Engine::SettingsStore::ResetInstance();
        if (writes_ == Writes::Floor) Engine::DataFile::UseSavePoints(&noWriter_);
        world = std::make_unique<Engine::World>();
        world->Scenes().Register("Level1", 1, [this](Engine::World&) {
            Engine::SceneObject& level = Engine::SceneObject::Create("Level");
            ender = &level.AddComponent<RoundEnder>();
            if (writes_ == Writes::SavePoints) points = &level.AddComponent<Platform::StoreSavePoints>();
        });
        world->Scenes().LoadImmediate("Level1");
        world->Step(1 / 60.f);
    }
    ~QuizLevel() {
        if (world) Platform::LevelMapProgress::CloseIn(*world);
        world.reset();
        if (writes_ == Writes::Floor) Engine::DataFile::UseSavePoints(nullptr);
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }

    // A level map with no star yet, so every round end earns all three again.
    void FreshMap() {
        Platform::LevelMapProgress::CloseIn(*world);
        fs::remove(root_ / Platform::LevelMapProgress::FileName);
        map = &Platform::LevelMapProgress::OpenIn(*world, std::vector<std::string>{"Level1", "Level2", "Level3"});
        Engine::SettingsStore::Instance().DeleteKey("lastlevel");
    }

    std::unique_ptr<Engine::World> world;
    Platform::LevelMapProgress* map = nullptr;
    RoundEnder* ender = nullptr;
    Platform::StoreSavePoints* points = nullptr;

private:
    Writes writes_;
    fs::path root_;
    NoWriter noWriter_;
};

void RoundEnd(benchmark::State& state, Writes writes) {
    QuizLevel level(writes);
    if (!level.error.empty()) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        level.FreshMap();
        state.ResumeTiming();
        level.ender->End();
        level.world->Step(1 / 60.f);
        if (writes == Writes::Floor) Engine::DataFile::WriteSavePoints();  // the texts made, for no one
        state.PauseTiming();
        level.ender->Stop();
        if (level.points) level.points->WaitUntilIdle();  // the writing threads' time, not the frame's
        state.ResumeTiming();
    }
}

void QuizRoundEnd_Floor(benchmark::State& state) {
    RoundEnd(state, Writes::Floor);
    state.SetLabel("the same changes and texts, nothing written");
}
void QuizRoundEnd_Baseline(benchmark::State& state) {
    RoundEnd(state, Writes::InPlace);
    state.SetLabel("every change written at once, atomically, in the frame");
}
void QuizRoundEnd_SavePoints(benchmark::State& state) {
    RoundEnd(state, Writes::SavePoints);
    state.SetLabel("the frame handing each file's text to its writing thread; target 0.5 ms");
}

BENCHMARK(QuizRoundEnd_Floor)->Name("QuizRoundEnd/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuizRoundEnd_Baseline)->Name("QuizRoundEnd/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QuizRoundEnd_SavePoints)->Name("QuizRoundEnd/SavePoints")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
