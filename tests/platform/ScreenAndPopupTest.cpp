/*
 * Runs the screen manager and the popup manager in a small world and checks the order of their
 * events, the screen history, the fades and who gets the back key. Screens and popups are children
 * of the manager's object and are added by hand before they are shown. Time moves only through
 * World::Step, so each fade can be looked at midway. The last test adds a canvas and the UI
 * runtime to see that an open popup keeps touches from what lies behind it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/PopupManager.h"
#include "platform/ScreenManager.h"
#include "support/LogCapture.h"

using namespace Engine;
using namespace Platform;

namespace {

struct ScreensFixture : ::testing::Test {
    // The world is declared first because the members below create scene objects in their
    // initialisers, and members are initialised in the order they are declared.
    World world;
    SceneObject& container = SceneObject::Create("screens");
    ScreenManager& screens = container.AddComponent<ScreenManager>();
    std::vector<std::string> notes;
    ScreensFixture() {
        for (const char* id : {"home", "pack", "level", "game"}) screens.AddScreen(id, SceneObject::Create(id, &container));
        // The listeners are attached before the first step, so the notes also hold the manager's
        // own first switch to home.
        screens.OnScreenShowing.AddListener([this](const std::string& id) { notes.push_back("showing " + id); });
        screens.OnSwitchingScreens.AddListener(
            [this](const std::string& from, const std::string& to) { notes.push_back(from + " -> " + to); });
        world.Step(0.1f);  // the manager shows home when it starts
    }
    // Asks for the screen's own active flag. The id must name a child of the container, as the
    // result of Find is used without a check.
    bool Visible(const char* id) { return container.Find(id)->ActiveSelf(); }
    void PressBack() {
        // Press and release get a step each, so a second PressBack() is a new press and not a key
        // still held.
        world.GetInput().PushKey({Key::Back, true});
        world.Step(0.1f);
        world.GetInput().PushKey({Key::Back, false});
        world.Step(0.1f);
    }
};

}  // namespace

TEST_F(ScreensFixture, ShowingRaisesShowingThenSwitchingAndKeepsHistory) {
    // No screen was shown before the first one, so the id on the left of the arrow is empty.
    EXPECT_EQ(notes, (std::vector<std::string>{"showing home", " -> home"}));
    notes.clear();
    screens.Show("pack");
    screens.Show("level");
    screens.Show("game");
    EXPECT_EQ(notes, (std::vector<std::string>{"showing pack", "home -> pack", "showing level", "pack -> level",
                                               "showing game", "level -> game"}));
    EXPECT_TRUE(Visible("game"));
    EXPECT_FALSE(Visible("level"));
    screens.Back();
    EXPECT_EQ(screens.CurrentScreenId(), "level");
    screens.Back();
    EXPECT_EQ(screens.CurrentScreenId(), "pack");
    screens.Show("level");
    // Home empties the history as well, so there is nothing left to go back to, although pack was
    // visited on the way.
    screens.Home();
    EXPECT_EQ(screens.CurrentScreenId(), "home");
    EXPECT_TRUE(screens.History().empty());
}

TEST_F(ScreensFixture, BackKeyGoesBackOneScreenAndDoesNothingAtHome) {
    screens.Show("pack");
    screens.Show("level");
    PressBack();
    EXPECT_EQ(screens.CurrentScreenId(), "pack");
    PressBack();
    // From level the first press leads to pack and the second to home. This third one finds no
    // earlier screen and must leave home showing.
    PressBack();
    EXPECT_EQ(screens.CurrentScreenId(), "home");
    EXPECT_TRUE(Visible("home"));
}

TEST_F(ScreensFixture, NewScreenFadesIn) {
    screens.Show("pack");
    auto* group = container.Find("pack")->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Show sets the alpha to 0 at once, before any step, so the new screen does not flash up fully
    // visible. Five steps of 0.05 s then finish the fade.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    for (int i = 0; i < 5; ++i) world.Step(0.05f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

namespace {

// Writes its show and hide hooks into a journal shared with the test's callback, so the order
// between the two can be compared in one list.
class RecordingPopup : public Popup {
public:
    std::vector<std::string>& journal;
    explicit RecordingPopup(std::vector<std::string>& j) : journal(j) {}
    void OnShowing(const PopupValues& in) override {
        journal.push_back("showing with " + std::to_string(in.size()) + " values");
    }
    void OnHiding() override { journal.push_back("hiding"); }
};

struct PopupFixture : ::testing::Test {
    // The popup holds a reference to this list, so the list is declared before the world and
    // therefore outlives it.
    std::vector<std::string> journal;
    World world;
    SceneObject& root = SceneObject::Create("popups");
    PopupManager& popups = root.AddComponent<PopupManager>();
    RecordingPopup& popup = SceneObject::Create("level_complete", &root).AddComponent<RecordingPopup>(journal);
    PopupFixture() {
        // Show looks a popup up by this id, so it is set before the popup is added to the manager.
        popup.popupId = "level_complete";
        popup.animationDuration = 0.2f;
        popups.AddPopup(popup);
    }
};

}  // namespace

TEST_F(PopupFixture, CallbackGetsValuesBeforeTheFadeAndPopupSwitchesOffAfterIt) {
    popups.Show("level_complete", {std::any(7), std::any(std::string("x"))}, [&](bool cancelled, const PopupValues& out) {
        // any_cast throws unless the value holds exactly a std::string, and at(0) throws when
        // there are no values. Whoever hides the popup must therefore pass a std::string and not a
        // bare literal.
        journal.push_back(std::string("closed ") + (cancelled ? "cancelled " : "") + std::any_cast<std::string>(out.at(0)));
    });
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_TRUE(popups.Backdrop()->ActiveSelf());
    EXPECT_EQ(popups.Backdrop()->SiblingIndex() + 1, popup.Owner().SiblingIndex());  // just below the popup
    world.Step(0.1f);
    popup.Hide(false, {std::any(std::string("play_next"))});
    // The callback runs inside Hide, ahead of the popup's own OnHiding and before any of the
    // fade-out has been stepped.
    EXPECT_EQ(journal, (std::vector<std::string>{"showing with 2 values", "closed play_next", "hiding"}));
    EXPECT_TRUE(popup.Owner().ActiveSelf());  // fading out
    // The backdrop goes at once, so the game behind does not have to wait for the fade.
    EXPECT_FALSE(popups.Backdrop()->ActiveSelf());
    world.Step(0.1f);
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    world.Step(0.1f);
    // The steps since Hide add up to 0.25 s, beyond the 0.2 s fade, so the check does not hang on
    // the exact frame in which it ends.
    world.Step(0.05f);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(PopupFixture, UnknownIdWarnsAndReportsCancelled) {
    TestSupport::LogCapture log;
    bool called = false, wasCancelled = false;
    // The callback must run even though no popup opened, or a caller waiting for the answer would
    // never continue.
    popups.Show("nope", {}, [&](bool cancelled, const PopupValues&) {
        called = true;
        wasCancelled = cancelled;
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(wasCancelled);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nope"));
}

TEST_F(PopupFixture, BackKeyClosesTheTopPopupAsCancelledAndLeavesScreensAlone) {
    SceneObject& screensRoot = SceneObject::Create("screens");
    ScreenManager& screens = screensRoot.AddComponent<ScreenManager>();
    screens.AddScreen("home", SceneObject::Create("home", &screensRoot));
    screens.AddScreen("game", SceneObject::Create("game", &screensRoot));
    // Lets the screen manager start on home, so that game has a screen to go back to if the key
    // reached it by mistake.
    world.Step(0.1f);
    screens.Show("game");
    bool cancelled = false;
    popups.Show("level_complete", {}, [&](bool c, const PopupValues&) { cancelled = c; });
    world.GetInput().PushKey({Key::Back, true});
    world.Step(0.1f);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(popup.IsShowing());
    // One key press closes one thing: the popup takes it, and the screen stays although its
    // manager listens to the same key.
    EXPECT_EQ(screens.CurrentScreenId(), "game");
}

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRuntime.h"

TEST(PopupBackdrop, BlocksTouchesBehindAnOpenPopup) {
    std::vector<std::string> journal;
    World world;
    UIRuntime ui(world);
    SceneObject& canvas = SceneObject::Create("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& behind = SceneObject::Create("play", &canvas);
    // The button sits 600 below the centre and is 200 high, so it comes no nearer than 500, while
    // the 400 high panel reaches 200 from its centre. The panel does not cover it, so only the
    // backdrop can stop the tap.
    behind.Transform().SetCentered({400, 200}, {0, -600});
    behind.AddComponent<Graphic>();
    int clicks = 0;
    behind.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    SceneObject& root = SceneObject::Create("popups", &canvas);
    root.Transform().StretchToParent();
    PopupManager& popups = root.AddComponent<PopupManager>();
    SceneObject& panel = SceneObject::Create("settings", &root);
    panel.Transform().SetCentered({600, 400});
    RecordingPopup& popup = panel.AddComponent<RecordingPopup>(journal);
    popup.popupId = "settings";
    popup.animationDuration = 0.1f;
    popups.AddPopup(popup);
    world.Step(0.02f);
    auto tap = [&] {
        Vec2 at = behind.Transform().WorldPosition();
        world.GetInput().PushPointer({PointerEvent::Kind::Down, 0, at, false});
        world.Step(0.02f);
        world.GetInput().PushPointer({PointerEvent::Kind::Up, 0, at, false});
        world.Step(0.02f);
    };
    // Shows first that the button can be hit at all; without this, an unchanged count later would
    // prove nothing.
    tap();
    EXPECT_EQ(clicks, 1);
    popups.Show("settings");
    tap();
    EXPECT_EQ(clicks, 1);  // the backdrop took it
    popup.Hide(true);
    // Ten steps of 0.02 s make 0.2 s, twice the fade, so the popup is fully gone when the button
    // is tapped again.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    tap();
    EXPECT_EQ(clicks, 2);
}
