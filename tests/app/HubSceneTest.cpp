#include <gtest/gtest.h>

#include "app/HubScene.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RedrawCheck.h"
#include "engine/ui/UIRuntime.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {
struct HubTest : ::testing::Test {
    TestSupport::TempDir data;
    World world;
    UIRuntime ui{world};
    HubTest() {
        DataFolder::SetRoot(data.Path());
        SettingsStore::ResetInstance();
    }
    ~HubTest() override {
        SettingsStore::ResetInstance();
        DataFolder::SetRoot({});
    }
    void Open(bool withQuiz) {
        world.Scenes().Register(Lexiweave::App::kHubScene, Lexiweave::App::kHubBuildIndex, Lexiweave::App::BuildHub);
        world.Scenes().Register(Lexiweave::App::kWordScene, 102, [](World&) {});
        if (withQuiz) world.Scenes().Register(Lexiweave::App::kQuizStartScene, 0, [](World&) {});
        world.Scenes().LoadImmediate(Lexiweave::App::kHubScene);
        world.Step(1 / 60.f);
        world.Step(1 / 60.f);
    }
    void Tap(const char* path) {
        SceneObject* target = world.Find(path);
        ASSERT_NE(target, nullptr) << path;
        Vec2 at = target->Transform().WorldPosition();
        world.GetInput().PushPointer({PointerEvent::Kind::Down, 0, at, false});
        world.Step(1 / 60.f);
        world.GetInput().PushPointer({PointerEvent::Kind::Up, 0, at, false});
        world.Step(1 / 60.f);
    }
};
}  // namespace

TEST_F(HubTest, TheVibrationSwitchIsRememberedAcrossRuns) {
    Open(false);
    EXPECT_TRUE(world.Find("Canvas/Vibration/Track")->GetComponent<Toggle>()->IsOn());
    Tap("Canvas/Vibration/Track");
    SettingsStore::ResetInstance();  // the next run
    world.Scenes().LoadImmediate(Lexiweave::App::kHubScene);
    world.Step(1 / 60.f);
    EXPECT_FALSE(world.Find("Canvas/Vibration/Track")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(Platform::Vibration::IsOn());
}

TEST_F(HubTest, WordEntryOpensTheWordGame) {
    Open(false);
    EXPECT_EQ(world.Find("Canvas/Quiz"), nullptr);  // no quiz scenes yet: no entry
    Tap("Canvas/WordGame");
    EXPECT_EQ(world.Scenes().ActiveName(), Lexiweave::App::kWordScene);
}

TEST_F(HubTest, QuizEntryAppearsWithItsScenesAndOpensTheStartMenu) {
    Open(true);
    Tap("Canvas/Quiz");
    EXPECT_EQ(world.Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
}

TEST_F(HubTest, SwitchesTurnMusicAndSoundsOff) {
    Open(false);
    Platform::SoundService* sound = Platform::SoundService::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsMusicOn());
    Tap("Canvas/Music/Track");
    Tap("Canvas/Sounds/Track");
    EXPECT_FALSE(sound->IsMusicOn());
    EXPECT_FALSE(sound->IsSoundEffectsOn());
}

// The keyboard alone reaches the games: the arrow keys move between the
// entries (the first key selects one when none is) and Enter opens it.
TEST_F(HubTest, ArrowKeysAndEnterOpenAGame) {
    Open(true);
    auto press = [&](Key key) {
        world.GetInput().PushKey({key, true});
        world.Step(1 / 60.f);
        world.GetInput().PushKey({key, false});
        world.Step(1 / 60.f);
    };
    press(Key::Down);
    press(Key::Up);
    press(Key::Submit);
    world.Step(1 / 60.f);
    EXPECT_EQ(world.Scenes().ActiveName(), Lexiweave::App::kWordScene);
}

// The windowed run draws a frame only when its draw list differs from the
// last one drawn: once the hub has settled, three seconds of frames build
// the same list every frame, so none is drawn, and a touch draws again.
TEST_F(HubTest, TheIdleHubDrawsNothingUntilTouched) {
    Open(true);
    DrawList list;
    RedrawCheck check;
    int drawn = 0;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(1 / 60.f);
            DrawListBuilder::Build(world, list);
            if (!check.NeedsDrawing(list)) continue;
            ++drawn;
            check.Drawn(list);
        }
    };
    frames(60);
    drawn = 0;
    frames(180);
    EXPECT_EQ(drawn, 0) << "frames drawn in 3 s of the idle hub";
    Tap("Canvas/Music");
    frames(1);
    EXPECT_GT(drawn, 0) << "frames drawn after a touch on the music switch";
}
