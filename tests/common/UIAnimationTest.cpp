/*
 * Steps a world by fixed amounts and reads back the transform, colour or canvas group that an
 * animation writes. The factory calls find or add a UIAnimation component on the object, and
 * settings changed on the returned reference take effect because Play is called after them. Time
 * comes from the dt given to Step, so a number of frames times dt is the elapsed time that the
 * expected values are worked out from. The fixture's one object is shared by the helpers and the
 * test body.
 */
#include <gtest/gtest.h>

#include "common/UIAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/LogCapture.h"

using namespace Engine;
using Lexiweave::UIAnimation;

namespace {
struct UIAnimationTest : ::testing::Test {
    // Declared first because members are built in order, and SceneObject::Create below takes no
    // world argument, so one must already exist.
    World world;
    SceneObject& object = SceneObject::Create("box");
    RectTransform& rect = object.Transform();
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    int AnimationCount() {
        std::vector<UIAnimation*> all;
        object.GetComponents(all);
        return int(all.size());
    }
};
}  // namespace

TEST_F(UIAnimationTest, EasingAtHalfTime) {
    struct Case {
        UIAnimation::Style style;
        // Value at 0.5 s of 1 s from 0 to 100. EaseIn is cubic, 0.5^3 = 0.125, and EaseOut mirrors
        // it, 1 - 0.125 = 0.875.
        float expected;
    } cases[] = {{UIAnimation::Style::Linear, 50}, {UIAnimation::Style::EaseIn, 12.5f}, {UIAnimation::Style::EaseOut, 87.5f}};
    for (const Case& c : cases) {
        rect.SetAnchoredX(0);
        UIAnimation& a = UIAnimation::PositionX(rect, 0, 100, 1.0f);
        a.style = c.style;
        a.Play();
        Frames(10);  // 0.5 s
        EXPECT_NEAR(rect.AnchoredPosition().x, c.expected, 1e-3) << int(c.style);
        // Runs the rest of the second plus one spare frame, so this animation is over before the
        // next case asks for the same type on the same object.
        Frames(11);
    }
}

TEST_F(UIAnimationTest, ZeroDurationWritesTheEndValueOnTheFirstStep) {
    UIAnimation& a = UIAnimation::ScaleX(rect, 1, 3, 0);
    bool finished = false;
    a.OnAnimationFinished = [&](SceneObject& o) { finished = (&o == &object); };
    a.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 3);
    EXPECT_TRUE(finished);
    // The finish was reported in the first step; the component count is read after one more.
    Frames(1);
    EXPECT_EQ(AnimationCount(), 0);  // one-shot code animations remove themselves
}

TEST_F(UIAnimationTest, ReverseLoopWaitsItsDelayBeforeEveryLegAndNeverFinishes) {
    UIAnimation& a = UIAnimation::PositionY(rect, 0, 1, 0.5f);
    a.loopType = UIAnimation::LoopType::Reverse;
    a.startDelay = 0.2f;
    int finishes = 0;
    a.OnAnimationFinished = [&](SceneObject&) { ++finishes; };
    a.Play();
    auto y = [&] { return rect.AnchoredPosition().y; };
    Frames(4, 0.05f);  // 0.2 s delay
    EXPECT_FLOAT_EQ(y(), 0);
    Frames(10);  // 0.5 s up
    EXPECT_NEAR(y(), 1, 1e-5);
    Frames(4);  // waiting again at the top
    EXPECT_NEAR(y(), 1, 1e-5);
    Frames(5);  // half-way down
    EXPECT_NEAR(y(), 0.5, 1e-4);
    // Five frames finish the way down, four wait at the bottom and ten climb again, so the value
    // is back at 1.
    Frames(5 + 4 + 10);
    EXPECT_NEAR(y(), 1, 1e-4);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(AnimationCount(), 1);
}

TEST_F(UIAnimationTest, SecondCreationRetargetsTheSameComponent) {
    UIAnimation& first = UIAnimation::PositionX(rect, 100, 0.3f);
    first.style = UIAnimation::Style::EaseOut;
    first.Play();
    Frames(2);
    UIAnimation& second = UIAnimation::PositionX(rect, 200, 0.3f);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.style, UIAnimation::Style::EaseOut);  // other settings kept
    EXPECT_EQ(AnimationCount(), 1);
    second.Play();
    // The new run needs six frames of 0.05 s for its 0.3 s; the seventh absorbs rounding in the
    // summed time.
    Frames(7);
    EXPECT_NEAR(rect.AnchoredPosition().x, 200, 1e-3);
}

TEST_F(UIAnimationTest, AlphaAddsANonBlockingCanvasGroupAndRemovesItWithTheAnimation) {
    UIAnimation& a = UIAnimation::Alpha(object, 1, 0, 0.1f);
    a.Play();
    auto* group = object.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    // Two frames cover the 0.1 s and the third leaves time for the removal. The group pointer must
    // not be used after this, so the object is asked again.
    Frames(3);
    EXPECT_EQ(object.GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(AnimationCount(), 0);
}

TEST_F(UIAnimationTest, HeightStartsFromTheCurrentHeight) {
    rect.SetSizeDelta({50, 120});
    UIAnimation::Height(rect, 300, 0.2f).Play();
    Frames(2);  // half-way
    // No start value was given, so 120 was taken: 120 + (300 - 120) * 0.5 = 210. The width must
    // stay as it was.
    EXPECT_NEAR(rect.SizeDelta().y, 210, 1e-3);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 50);
}

TEST_F(UIAnimationTest, ColourStaysBetweenItsEndsWhereAPositionOvershoots) {
    Graphic& g = object.AddComponent<Graphic>();
    // The middle key puts the curve at 1.5 at half time. A position follows it to 150, while a
    // colour channel is held at 1.
    AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    UIAnimation& c = UIAnimation::Color(g, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1);
    c.style = UIAnimation::Style::Custom;
    c.animationCurve = overshoot;
    c.Play();
    UIAnimation& p = UIAnimation::PositionX(rect, 0, 100, 1);
    p.style = UIAnimation::Style::Custom;
    p.animationCurve = overshoot;
    p.Play();
    Frames(10);
    EXPECT_FLOAT_EQ(g.GetColor().r, 1);
    EXPECT_NEAR(rect.AnchoredPosition().x, 150, 1e-3);
}

TEST_F(UIAnimationTest, ColourWithoutAGraphicIsRefusedWithAnError) {
    TestSupport::LogCapture log;
    SceneObject& holder = SceneObject::Create("holder");
    Graphic& g = holder.AddComponent<Graphic>();
    UIAnimation& a = UIAnimation::Color(g, Color::Black(), 0.2f);
    world.Destroy(g);
    // The step lets the destruction of the graphic take effect before Play looks for it. The
    // animation itself sits on the same holder and lives on.
    Frames(1);
    a.Play();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[UIAnimation] Cannot play Color animation on holder"));
}

TEST_F(UIAnimationTest, PlayAndStopById) {
    // Added directly instead of through a factory call, so each setting is filled in by hand.
    // Stopping it leaves the component in place to be found again.
    UIAnimation& pulse = object.AddComponent<UIAnimation>();
    pulse.id = "current";
    pulse.type = UIAnimation::Type::ScaleX;
    pulse.fromValue = 1;
    pulse.toValue = 1.2f;
    pulse.duration = 1;
    pulse.loopType = UIAnimation::LoopType::Reverse;
    UIAnimation::PlayAllById(object, "current");
    EXPECT_TRUE(pulse.IsPlaying());
    UIAnimation::StopAllById(object, "current");
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_EQ(UIAnimation::GetAnimationsById(object, "current").size(), 1u);
    EXPECT_EQ(UIAnimation::GetAnimation(object, UIAnimation::Type::ScaleX), &pulse);
}

TEST_F(UIAnimationTest, DestroyedAnimationNeitherWritesNorFinishesInItsLastFrame) {
    // A pooled object is cleaned and reused in the same frame: the old run
    // must not move it again or report finishing (which would hand it back).
    UIAnimation& running = UIAnimation::PositionX(rect, 0, 100, 0.1f);
    UIAnimation& delayed = UIAnimation::PositionY(rect, 0, 100, 0.1f);
    delayed.startDelay = 0.05f;
    int finishes = 0;
    running.OnAnimationFinished = delayed.OnAnimationFinished = [&](SceneObject&) { ++finishes; };
    running.Play();
    delayed.Play();
    // After 0.05 s one animation is half-way and the other has just used up its delay, so both a
    // moving and a waiting run are destroyed.
    Frames(1);
    UIAnimation::DestroyAllAnimations(object);
    rect.SetAnchoredPosition({-5, -5});
    // 0.2 s is longer than either run had left, so a late write or finish would show here.
    Frames(4);
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{-5, -5}));
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(AnimationCount(), 0);
}
