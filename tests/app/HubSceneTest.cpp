#include <gtest/gtest.h>

#include "app/HubScene.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RedrawCheck.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/PopupManager.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"
#include "quiz/QuizLanguage.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {
struct HubTest : ::testing::Test {
    TestSupport::TempDir data;
    World world;
    // Built from world, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    UIRuntime ui{world};
    HubTest() {
        DataFolder::SetRoot(data.Path());
        SettingsStore::ResetInstance();
    }
    // The body runs before the members are destroyed, so the store is reset while data still
    // exists.
    ~HubTest() override {
        SettingsStore::ResetInstance();
        DataFolder::SetRoot({});
    }
    // The other scenes get empty builders, enough for ActiveName to show where a tap led.
    void Open(bool withQuiz) {
        world.Scenes().Register(Lexiweave::App::kHubScene, Lexiweave::App::kHubBuildIndex, Lexiweave::App::BuildHub);
        world.Scenes().Register(Lexiweave::App::kWordScene, 102, [](World&) {});
        if (withQuiz) world.Scenes().Register(Lexiweave::App::kQuizStartScene, 0, [](World&) {});
        world.Scenes().LoadImmediate(Lexiweave::App::kHubScene);
        world.Step(1 / 60.f);
        world.Step(1 / 60.f);
    }
    // Press and release go in separate frames at one point. A failed ASSERT leaves only Tap, and
    // the calling test goes on.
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
    // Nothing is selected yet, so Down only selects.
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

// The question the back key asks before the app closes is a popup like the
// game's others: it dims the hub, which stays seen behind it, rather than
// blacking the screen out, and it closes on Stay or on the back key again.
TEST_F(HubTest, LeavingAsksInAPopupThatDimsTheHub) {
    Open(true);
    auto back = [&] {
        world.GetInput().PushKey({Key::Back, true});
        world.Step(1 / 60.f);
        world.GetInput().PushKey({Key::Back, false});
        world.Step(1 / 60.f);
    };
    back();
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
    Platform::PopupService* popups = Platform::PopupService::Instance();
    ASSERT_NE(popups, nullptr) << "the hub has no popups";
    ASSERT_TRUE(popups->IsAnyPopupShowing());
    SceneObject& prompt = popups->TopPopup()->Owner();
    EXPECT_NE(prompt.Find("Question"), nullptr);
    // Nothing the prompt draws covers the screen; the backdrop under it lets the hub through.
    const Vec2 screen = world.ScreenSize();
    std::vector<Graphic*> drawn;
    prompt.GetComponentsInChildren<Graphic>(drawn);
    for (Graphic* g : drawn) {
        const Vec2 size = g->Transform().Size(), scale = g->Transform().LossyScale();
        EXPECT_FALSE(size.x * scale.x >= screen.x && size.y * scale.y >= screen.y && g->GetColor().a > 0.7f)
            << g->Owner().Name() << " blacks the screen out";
    }
    auto* manager = world.FindObjectOfType<Platform::PopupManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Backdrop(), nullptr);
    EXPECT_TRUE(manager->Backdrop()->ActiveInHierarchy());
    EXPECT_LT(manager->Backdrop()->GetComponent<Graphic>()->GetColor().a, 0.8f);

    back();
    EXPECT_FALSE(popups->IsAnyPopupShowing()) << "back again stays";
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
    back();
    Tap("Canvas/Popups/LeaveConfirm/Stay");
    EXPECT_FALSE(popups->IsAnyPopupShowing());
    EXPECT_FALSE(world.QuitRequested());
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
    back();
    for (int i = 0; i < 30; ++i) world.Step(1 / 60.f);
    Tap("Canvas/Popups/LeaveConfirm/Leave");
    EXPECT_TRUE(world.QuitRequested());
}

// The hub, and its question before leaving, speak the language the player
// picked for the app on the quiz's menu, whatever the device speaks; with no
// pick, the device's.
TEST_F(HubTest, TheLeavingQuestionSpeaksThePlayersLanguage) {
    const struct {
        const char* device;
        const char* picked;  // "" for none
        const char* question;
    } cases[] = {
        {"en", "", "Leave the game?"},
        {"en", "ro", "Ieși din joc?"},
        {"ro", "es", "¿Salir del juego?"},
    };
    for (const auto& c : cases) {
        Device::SetLanguageOverride(c.device);
        if (*c.picked) Brainfair::ChooseQuizLanguage(c.picked);
        Open(true);
        world.GetInput().PushKey({Key::Back, true});
        world.Step(1 / 60.f);
        world.GetInput().PushKey({Key::Back, false});
        world.Step(1 / 60.f);
        auto* question = world.Find("Canvas/Popups/LeaveConfirm/Question");
        ASSERT_NE(question, nullptr) << c.device << " " << c.picked;
        EXPECT_EQ(question->GetComponent<Text>()->GetText(), c.question) << c.device << " " << c.picked;
        SettingsStore::Instance().DeleteAll();
    }
    Device::SetLanguageOverride("");
}
