// The UI's own per-frame work (event dispatch with hit tests, control
// states, clips, the layout pass) must not touch the heap once warm, even
// while the player drags and clips play.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRuntime.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using UiTest::MakeBox;
using UiTest::MakeCanvas;
using UiTest::MakeImage;

namespace {

// Builds a canvas with twelve animated buttons in a grid, a slider and a toggle, then steps the
// world through a scripted 90-frame cycle of drags, taps, hovers and a key press. Two cycles run
// as warm-up, and two more run under an allocation counter that must stay at zero. The click count
// and last slider value show that the input reached the controls, so a zero can't come from an
// idle scene.
TEST(UiFrameAllocation, DraggingAndPlayingAllocateNothingOnceWarm) {
    World world;
    UIRuntime ui(world);
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& grid = MakeBox("Grid", canvas, {1000, 600});
    grid.Transform().SetAnchoredPosition({0, 500});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 4;
    layout.spacing = {10, 10};
    int clicks = 0;
    auto pulse = std::make_shared<AnimationClip>("Pulse");
    // The scale ends where it starts, so looping causes no jump in it. The clip lasts one second,
    // or 60 steps, so the measured frames include the wrap back to its start.
    pulse->SetCurve(AnimationClip::Property::LocalScaleX, {{0, 1}, {0.5f, 1.2f}, {1, 1}}, AnimationClip::Interpolation::Smooth);
    pulse->SetCurve(AnimationClip::Property::ColorG, {{0, 1}, {1, 0.5f}});
    pulse->wrapMode = AnimationClip::WrapMode::Loop;
    for (int i = 0; i < 12; ++i) {
        // The 1 by 1 size is a placeholder; the tap below relies on the grid having laid out its
        // cells.
        Image& image = MakeImage("Button" + std::to_string(i), grid, {1, 1});
        image.Owner().AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
        auto& animation = image.Owner().AddComponent<Animation>();
        animation.clip = pulse;
        animation.Play();
    }
    SceneObject& track = MakeImage("Track", canvas, {600, 40}).Owner();
    track.Transform().SetAnchoredPosition({0, -300});
    SceneObject& handle = MakeImage("Handle", track, {40, 40}).Owner();
    auto& slider = track.AddComponent<Slider>();
    slider.handleRect = &handle;
    float last = 0;
    slider.onValueChanged.AddListener([&last](float v) { last = v; });
    Image& switchImage = MakeImage("Switch", canvas, {160, 80});
    switchImage.Transform().SetAnchoredPosition({0, -600});
    auto& toggle = switchImage.Owner().AddComponent<Toggle>();
    toggle.handle = &MakeImage("Knob", switchImage.Owner(), {60, 60}).Owner();
    toggle.background = &switchImage;

    Input& input = world.GetInput();
    const Vec2 onSwitch{540, 960 - 600};
    // With the canvas centre at (540, 960), the grid spans x 40 to 1040 and y 1160 to 1760, so
    // this is 50 in from its left and top edges.
    const Vec2 onFirstButton{90, 1710};  // the grid's top-left cell
    int frameIndex = 0;
    auto frame = [&] {
        int f = frameIndex++;
        // Drag along the slider for a second, tap the switch and a button, hover over the grid.
        int phase = f % 90;
        // x swings between 290 and 790, inside the track's 240 to 840.
        Vec2 onSlider{540 + 250 * std::sin(float(f) * 0.2f), 960 - 300};
        if (phase == 0) input.PushPointer({PointerEvent::Kind::Down, 0, onSlider, false});
        else if (phase < 60) input.PushPointer({PointerEvent::Kind::Move, 0, onSlider, false});
        else if (phase == 60) input.PushPointer({PointerEvent::Kind::Up, 0, onSlider, false});
        else if (phase == 70 || phase == 71) input.PushPointer({phase == 70 ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 1, onSwitch, true});
        else if (phase == 80 || phase == 81) input.PushPointer({phase == 80 ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 1, onFirstButton, true});
        else input.PushPointer({PointerEvent::Kind::Move, 0, {100 + float(phase) * 10, 1460}, false});
        if (phase == 85) input.PushKey({Key::Right, true});
        if (phase == 86) input.PushKey({Key::Right, false});
        world.Step(1.0f / 60);
    };
    // Two whole cycles, so each input branch has run twice before counting starts.
    for (int i = 0; i < 180; ++i) frame();

    TestSupport::AllocationCounter counter;
    // frameIndex carries on at 180, and 180 % 90 is 0, so the counted frames replay the script
    // from its first phase.
    for (int i = 0; i < 180; ++i) frame();
    EXPECT_EQ(counter.Count(), 0) << "allocations in 180 frames";
    EXPECT_GT(clicks, 0);
    EXPECT_GT(last, 0);
}

}  // namespace
