/*
 * Plays animation clips on a UI image and compares the animated values with ones worked out by
 * hand. A clip holds curves of time and value pairs, an Animation component plays clips by name,
 * and stepping the world moves the playback on and writes the results to the object. The fixture
 * builds canvas, image and component, then advances in frames of an eighth of a second. WrapTime
 * is also checked alone, without a world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRuntime.h"

using namespace Engine;
using Property = AnimationClip::Property;
using UiTest::MakeCanvas;
using UiTest::MakeImage;

namespace {

// The curve is linear over one second, so values are easy to predict: from 100 to 300, half a
// second gives 200.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(Property::AnchoredPositionX, {{0, from}, {1, to}});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    // The order of these members matters, as they are initialised from top to bottom. The UI
    // runtime needs the world, and each object below builds on one above it.
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Panel", canvas, {100, 100});
    SceneObject& object = image.Owner();
    Animation& animation = object.AddComponent<Animation>();

    // Frames of 1/8 s keep the clip times exact.
    void Seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.25 s gives 2 steps and
        // 2.25 s gives 18.
        for (int i = 0; i < int(s * 8 + 0.5f); ++i) world.Step(0.125f);
    }
    float X() const { return object.Transform().AnchoredPosition().x; }
};

TEST_F(AnimationTest, ClipAtHalfTimeSetsEveryAnimatedProperty) {
    auto& group = object.AddComponent<CanvasGroup>();
    auto clip = std::make_shared<AnimationClip>("Show", 1);
    clip->SetCurve(Property::AnchoredPositionX, {{0, 0}, {1, 100}});
    clip->SetCurve(Property::LocalScaleX, {{0, 1}, {1, 2}}, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(Property::LocalScaleY, {{0, 1}, {1, 2}}, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(Property::RotationZ, {{0, 0}, {0.5f, 90}, {1, 0}});
    clip->SetCurve(Property::ColorA, {{0, 1}, {1, 0}});
    clip->SetCurve(Property::CanvasGroupAlpha, {{0, 0}, {1, 1}});
    animation.AddClip(clip, "Show");
    ASSERT_TRUE(animation.Play("Show"));

    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(), 25);
    // Smooth follows 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625, added to the
    // starting scale of 1. At t = 0.5 it meets the straight line again at 1.5.
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 1.15625f);  // slow start: below the straight line's 1.25
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(object.Transform().LocalRotationZ(), 90);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    // A curve for alpha must leave the other colour channels as they were.
    EXPECT_FLOAT_EQ(image.GetColor().r, 1);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    EXPECT_TRUE(animation.IsPlaying("Show"));

    // This runs to 1.25 s, past the end, where the last values must hold.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(X(), 100);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, NegativeSpeedPlaysBackwardsFromTheEnd) {
    animation.clip = Slide("Bonus", 0, 100);
    ASSERT_NE(animation.DefaultState(), nullptr);
    animation.DefaultState()->speed = -1;
    ASSERT_TRUE(animation.Play());
    // No frame has passed yet, so Play itself must apply the starting pose, which is the clip's
    // end when the speed is negative.
    EXPECT_FLOAT_EQ(X(), 100);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(), 75);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.GetState("Bonus")->Length(), 1);
}

TEST_F(AnimationTest, QueuedClipPlaysAfterTheCurrentOneEnds) {
    animation.AddClip(Slide("Show", 0, 100), "Show");
    animation.AddClip(Slide("Hide", 100, 300), "Hide");
    EXPECT_FALSE(animation.PlayQueued("Missing"));
    animation.Play("Show");
    animation.PlayQueued("Hide");
    Seconds(0.5f);
    EXPECT_TRUE(animation.IsPlaying("Show"));
    EXPECT_FLOAT_EQ(X(), 50);
    Seconds(0.5f);
    // The first clip ends exactly on this step and the queued one takes over within it, at its own
    // start of 100.
    EXPECT_TRUE(animation.IsPlaying("Hide"));
    EXPECT_FLOAT_EQ(X(), 100);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(X(), 200);

    // Play drops the queue and restarts.
    animation.PlayQueued("Show");
    animation.Play("Hide");
    Seconds(1);
    // Had the queued "Show" survived the call to Play, it would be running now.
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(X(), 300);
}

TEST_F(AnimationTest, PlaysOnScaledTime) {
    animation.AddClip(Slide("Show", 0, 100), "Show");
    animation.Play("Show");
    world.Time().timeScale = 0;
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 0);
    world.Time().timeScale = 2;
    // A quarter of a second at double speed is 0.5 s of clip time, hence 50.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(X(), 50);
}

TEST(AnimationClipTest, WrapModes) {
    struct Case {
        AnimationClip::WrapMode mode;
        float time;
        float expected;
    };
    const Case cases[] = {
        {AnimationClip::WrapMode::Once, 2.5f, 2},     {AnimationClip::WrapMode::Once, -1, 0},
        {AnimationClip::WrapMode::Loop, 2.5f, 0.5f},  {AnimationClip::WrapMode::Loop, -0.5f, 1.5f},
        {AnimationClip::WrapMode::PingPong, 2.5f, 1.5f}, {AnimationClip::WrapMode::PingPong, 4.5f, 0.5f},
    };
    // The clip is 2 s long. Once clamps to the range from 0 to 2, and Loop adds or subtracts whole
    // lengths, so -0.5 becomes 1.5. PingPong repeats every 4 s and runs back in the second half:
    // 2.5 gives 4 - 2.5 = 1.5.
    for (const Case& c : cases) {
        AnimationClip clip("Clip", 2);
        clip.wrapMode = c.mode;
        EXPECT_FLOAT_EQ(clip.WrapTime(c.time), c.expected) << int(c.mode) << " at " << c.time;
    }
}

TEST_F(AnimationTest, LoopingClipKeepsPlaying) {
    auto clip = Slide("Pulse", 0, 100);
    clip->wrapMode = AnimationClip::WrapMode::Loop;
    animation.AddClip(clip, "Pulse");
    animation.Play("Pulse");
    // Two full rounds and a quarter, so the position is that of 0.25 s.
    Seconds(2.25f);
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(X(), 25);
    animation.Stop();
    Seconds(0.5f);
    // Stop freezes the pose where it is and does not rewind it.
    EXPECT_FLOAT_EQ(X(), 25);
}

}  // namespace
