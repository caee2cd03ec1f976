// The relaxed quiz: switched on in the quiz's menu and read back from the
// settings file at the next start, a question's time runs out at half speed.

#include <gtest/gtest.h>

#include "app/HubScene.h"
#include "app/QuizScenes.h"
#include "app/Scenes.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/UIRuntime.h"
#include "platform/Comfort.h"
#include "quiz/BRFGameController.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

constexpr float kFrame = 1.0f / 30;

struct QuizRelaxedTimer : ::testing::Test {
    QuizRelaxedTimer() {
        // The folder moves before the store is reset, so a store opened afterwards belongs to the
        // temporary folder; the destructor body still runs while dir exists.
        Engine::DataFolder::SetRoot(dir.Path());
        Engine::SettingsStore::ResetInstance();
        Engine::Device::SetLanguageOverride("en");
    }
    ~QuizRelaxedTimer() override {
        Engine::Device::SetLanguageOverride("");
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    static void Press(Engine::World& world, Engine::SceneObject* object) {
        // A failed ASSERT leaves just this helper, so the calling test carries on without the
        // press.
        ASSERT_NE(object, nullptr);
        const Engine::Vec2 at = object->Transform().WorldPosition();
        // Down and up go into separate frames, at a position read once beforehand, so the release
        // lands where the press did.
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, at, false});
        world.Step(kFrame);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, at, false});
        world.Step(kFrame);
    }
    // The time left on level 1's first question `seconds` after it is asked.
    static float TimeLeftAfter(float seconds, float& questionTime) {
        Engine::World world;
        Engine::UIRuntime ui(world);
        RegisterScenes(world);
        world.Scenes().LoadImmediate(QuizLevelName(1));
        world.Step(kFrame);
        auto* round = world.Find("EnglishQuiz/GameController")->GetComponent<Brainfair::BRFGameController>();
        Press(world, round->seatRow.startCanvas->Find("Start"));
        // Waits at most 600 frames, 20 seconds, for a question whose timer already runs; stopping
        // earlier would count frames in which no time is used up.
        for (int i = 0; i < 600 && !(round->AskingQuestion() && round->TimerRunning()); ++i) world.Step(kFrame);
        EXPECT_TRUE(round->TimerRunning());
        questionTime = round->CurrentQuestion()->time;
        // Adding a half before truncating rounds to the nearest frame: 2 seconds is 60 frames,
        // even if the division comes out as 59.99.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
        return round->timeLeft;
    }
    TestSupport::TempDir dir;
};

TEST_F(QuizRelaxedTimer, TheMenusSwitchHalvesTheTimersSpeedFromTheNextStart) {
    for (const bool relaxed : {false, true}) {
        SCOPED_TRACE(relaxed ? "relaxed" : "as ever");
        {
            Engine::World world;
            Engine::UIRuntime ui(world);
            RegisterScenes(world);
            world.Scenes().LoadImmediate(kQuizStartScene);
            world.Step(kFrame);
            Engine::SceneObject* track = world.Find("EnglishQuiz/RelaxedTimer/Track");
            ASSERT_NE(track, nullptr);
            // The track is a toggle, so it is pressed only when the stored choice differs from the
            // wanted one. Both passes share one settings folder, so the second starts from what
            // the first left.
            if (relaxed != Platform::Comfort::RelaxedQuiz()) Press(world, track);
        }
        {
            Engine::World next;  // the next run: its own store, read from the settings file
            ASSERT_EQ(Platform::Comfort::RelaxedQuiz(), relaxed);
        }
        float questionTime = 0;
        const float left = TimeLeftAfter(2, questionTime);
        // A question of 3 seconds or less could run out too near the 2 seconds measured and blur
        // the comparison.
        ASSERT_GT(questionTime, 3);
        // Over the same 60 frames the ordinary timer should use about 2 seconds and the relaxed
        // one about 1, give or take two frames, roughly 0.07 seconds.
        EXPECT_NEAR(questionTime - left, relaxed ? 1.0f : 2.0f, 2 * kFrame);
    }
}

}  // namespace
}  // namespace Lexiweave::App
