/*
 * Runs tweens on a hand-moved clock: the test advances the clock, and the next world.Step makes
 * the tween read it and write its value. The first step only marks the start time, so it must come
 * before the first Advance.
 */
#include <gtest/gtest.h>

#include "common/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

using namespace Engine;
using Lexiweave::Tween;

TEST(Tween, RunsOnTheWallClockAndIsRemovedAtTheEnd) {
    ManualClock clock;
    World world;
    SceneObject& o = SceneObject::Create("o");
    Tween& t = Tween::ScaleX(o, Tween::TweenStyle::EaseOut, 0, 2, 1000);
    EXPECT_EQ(Tween::GetTween(o, Tween::TweenType::ScaleX), &t);
    world.Step(0.016f);  // starts the clock
    clock.Advance(500);
    world.Step(0.016f);
    // Half of the 1000 ms gives 1 - 0.5^3 = 0.875 of the way from 0 to 2. The 0.016 passed to Step
    // adds nothing.
    EXPECT_NEAR(o.Transform().LocalScale().x, 2 * 0.875f, 1e-4);
    clock.Advance(600);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(o.Transform().LocalScale().x, 2);
    world.Step(0.016f);
    EXPECT_EQ(Tween::GetTween(o, Tween::TweenType::ScaleX), nullptr);
}

TEST(Tween, ReverseLoopSwapsEndsAndReportsEveryCycle) {
    ManualClock clock;
    World world;
    SceneObject& o = SceneObject::Create("o");
    Graphic& g = o.AddComponent<Graphic>();
    Tween& t = Tween::Colour(g, Tween::TweenStyle::Linear, Color::Black(), Color::White(), 100, Tween::LoopType::Reverse);
    int cycles = 0;
    t.SetFinishCallback([&](SceneObject&) { ++cycles; });
    // Asking again for the same graphic returns the running tween, and the callback set above
    // survives.
    EXPECT_EQ(&Tween::Colour(g, Tween::TweenStyle::Linear, Color::Black(), Color::White(), 100, Tween::LoopType::Reverse), &t);
    world.Step(0.016f);
    clock.Advance(100);
    world.Step(0.016f);
    EXPECT_EQ(g.GetColor(), Color::White());
    clock.Advance(50);
    world.Step(0.016f);
    EXPECT_NEAR(g.GetColor().r, 0.5f, 1e-4);  // on its way back
    clock.Advance(60);
    world.Step(0.016f);
    // 100 + 50 + 60 = 210 ms passes the cycle ends at 100 and 200.
    EXPECT_EQ(cycles, 2);
}
