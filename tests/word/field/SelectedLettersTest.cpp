/*
 * Drives SelectedLetters through its feedback for a finished word and checks what shows on the
 * canvas over time. The fixture builds the container, background and text by hand, wires them into
 * the component, shows "CAS" and steps the world once, so each test starts from the same shown
 * word. A test then calls one feedback method, runs frames of 0.05 s and reads position, scale and
 * alpha. Correct and extra words animate a copy of the text outside the container, which the tests
 * find by its object name.
 */
#include <gtest/gtest.h>

#include "common/UIAnimation.h"
#include "common/Utilities.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "word/field/SelectedLetters.h"

using namespace Engine;
using namespace Lexiweave;

namespace {
const Color Pack{0.2f, 0.4f, 0.8f, 1};

struct SelectedLettersTest : ::testing::Test {
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = SceneObject::Create("canvas");
    SceneObject& root = SceneObject::Create("selected_letters", &canvas);
    SceneObject& box = SceneObject::Create("container", &root);
    CanvasGroup& group = box.AddComponent<CanvasGroup>();
    Image& background = SceneObject::Create("background", &box).AddComponent<Image>();
    Text& text = SceneObject::Create("text", &box).AddComponent<Text>();
    SceneObject& badge = SceneObject::Create("extra_words", &canvas);
    SelectedLetters& letters = root.AddComponent<SelectedLetters>();

    SelectedLettersTest() {
        canvas.Transform().SetCentered({1080, 1920}, {540, 960});
        root.Transform().SetCentered({400, 100}, {0, -300});
        box.Transform().StretchToParent();
        background.Owner().Transform().StretchToParent();
        text.Owner().Transform().SetCentered({300, 80}, {0, 0});
        text.SetColor(Color::White());
        badge.Transform().SetCentered({90, 90}, {-420, -150});
        // The parts are wired before the first SetSelectedLetters, which writes the word and the
        // colour through them.
        letters.container = &box;
        letters.backgroundImage = &background;
        letters.selectedLettersText = &text;
        letters.SetSelectedLetters("CAS", Pack);
        world.Step(0.05f);
    }
    // A frame is 0.05 s, so the five frames that many tests run cover an animation of 0.25 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05f);
    }
    float BoxX() const { return box.Transform().AnchoredPosition().x; }
    // Finds a copy even after it has been switched off, and gives null when none was made.
    SceneObject* Copy() const { return root.Find("selected_letters_copy"); }
};
}  // namespace

TEST_F(SelectedLettersTest, ShowsTheLettersOnThePackColour) {
    EXPECT_EQ(text.GetText(), "CAS");
    EXPECT_EQ(background.GetColor(), Pack);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(box.ActiveSelf());
}

TEST_F(SelectedLettersTest, WrongWordShakesThenFades) {
    letters.SetWrong();
    // Each value is where the box stands after one more frame: ten to the left first, then from
    // side to side, and back at 0 after the fifth.
    float expected[] = {-10, 10, -10, 10, 0};
    for (float x : expected) {
        Frames(1);
        EXPECT_NEAR(BoxX(), x, 1e-3);
    }
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // The fade waits for the shake to end: alpha is still 1 after frame five and reaches 0 within
    // the next five.
    Frames(5);
    EXPECT_NEAR(group.alpha, 0, 1e-4);
}

TEST_F(SelectedLettersTest, NewGestureDuringTheShakeStopsItAndShowsTheLetters) {
    letters.SetWrong();
    Frames(2);
    float stoppedAt = BoxX();
    letters.SetSelectedLetters("M", Color{1, 0, 0, 1});
    // An undisturbed shake and fade would need eight more frames, three to finish the shake and
    // five to fade, so ten are enough to expose one that was left running.
    Frames(10);
    EXPECT_FLOAT_EQ(BoxX(), stoppedAt);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(text.GetText(), "M");
    EXPECT_EQ(background.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(text.GetColor().a, 1);
}

TEST_F(SelectedLettersTest, CorrectWordRisesAndFadesWhileTheBackgroundFades) {
    float startY = 0;
    letters.SetCorrect();
    ASSERT_NE(Copy(), nullptr);
    startY = Copy()->Transform().AnchoredPosition().y;
    EXPECT_EQ(Copy()->GetComponent<Text>()->GetText(), "CAS");
    EXPECT_FLOAT_EQ(text.GetColor().a, 0);  // only the copy shows
    // The copy hangs under the root and the text under the container, so their places are compared
    // in world space.
    Vec2 copyWorld = Copy()->Transform().WorldPosition(), textWorld = text.Transform().WorldPosition();
    EXPECT_NEAR(copyWorld.x, textWorld.x, 1e-3);
    EXPECT_NEAR(copyWorld.y, textWorld.y, 1e-3);
    Frames(5);
    SceneObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->Transform().AnchoredPosition().y, startY + 100, 1e-3);
    EXPECT_NEAR(copy->GetComponent<Text>()->GetColor().a, 0, 1e-5);
    EXPECT_NEAR(background.GetColor().a, 0, 1e-5);
    // The background fades through its own colour, while the group around it stays opaque.
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(copy->ActiveSelf());  // spent copies rest switched off
}

TEST_F(SelectedLettersTest, AlreadyFoundOnlyFadesTheContainer) {
    letters.SetAlreadyFound();
    Frames(5);
    EXPECT_NEAR(group.alpha, 0, 1e-5);
    EXPECT_FLOAT_EQ(BoxX(), 0);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1);
    EXPECT_FLOAT_EQ(background.GetColor().a, 1);
    EXPECT_EQ(Copy(), nullptr);
}

TEST_F(SelectedLettersTest, ExtraWordShrinksAndFliesIntoTheBadge) {
    letters.SetExtraWord(badge.Transform());
    Frames(5);
    SceneObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    Vec2 at = copy->Transform().WorldPosition(), badgeAt = badge.Transform().WorldPosition();
    EXPECT_NEAR(at.x, badgeAt.x, 1e-2);
    EXPECT_NEAR(at.y, badgeAt.y, 1e-2);
    EXPECT_NEAR(copy->Transform().LocalScale().x, 0.2f, 1e-5);
    EXPECT_NEAR(copy->Transform().LocalScale().y, 0.2f, 1e-5);
    EXPECT_NEAR(copy->GetComponent<Text>()->GetColor().a, 0, 1e-5);
    EXPECT_NEAR(background.GetColor().a, 0, 1e-5);

    // The next word's feedback lets the spent copy go instead of piling them up.
    letters.SetSelectedLetters("SAC", Pack);
    letters.SetCorrect();
    Frames(1);
    int copies = 0;
    // Each comparison adds 1 or 0, so this counts the root's direct children that bear the copy's
    // name.
    for (int i = 0; i < root.ChildCount(); ++i) copies += root.Child(i).Name() == "selected_letters_copy";
    EXPECT_EQ(copies, 1);
}
