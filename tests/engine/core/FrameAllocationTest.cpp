// A running game must not touch the heap once its scene has warmed up: every
// per-frame buffer is reused. These scenes run the whole frame (updates,
// routines, the layout pass, end of frame) and build the draw list, as the
// app does.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "support/AllocationCounter.h"

namespace Engine {
namespace {

// Blinks its image on a timer, as a hint arrow or cursor would.
class Blinker : public Component {
protected:
    void Start() override { StartRoutine(Blink()); }
    Routine Blink() {
        for (;;) {
            co_await WaitSeconds(0.25);
            if (auto* image = Owner().GetComponent<Image>()) image->SetColor(image->GetColor().WithAlpha(on_ ? 1.f : 0.3f));
            on_ = !on_;
        }
    }

private:
    bool on_ = false;
};

// Moves, turns, tints and fills its image every frame, as a hand-written animation would.
class Mover : public Component {
public:
    float phase = 0;

protected:
    void Update() override {
        phase += Time::DeltaTime() * 4;  // a full cycle in about 1.6 s
        RectTransform& t = Transform();
        t.SetAnchoredPosition({std::sin(phase) * 100, std::cos(phase) * 50});
        t.SetLocalRotationZ(phase * 30);
        t.SetLocalScale({1 + 0.1f * std::sin(phase), 1, 1});
        if (auto* image = Owner().GetComponent<Image>()) {
            image->SetColor({0.5f + 0.5f * std::sin(phase), 0.5f, 1, 1});
            image->SetFillAmount(0.5f + 0.5f * std::sin(phase));
        }
    }
};

SceneObject& BuildScene(int objects, bool animate) {
    auto clip = std::make_shared<AnimationClip>("Bob");
    clip->wrapMode = AnimationClip::WrapMode::PingPong;
    clip->SetCurve(AnimationClip::Property::AnchoredPositionY, {{0, -20}, {0.4f, 20}}, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(AnimationClip::Property::ColorA, {{0, 1}, {0.4f, 0.4f}});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& group = SceneObject::Create("Group", &canvas);
    group.AddComponent<CanvasGroup>().alpha = 0.8f;
    // A laid-out row: the layout pass runs whenever something moved.
    SceneObject& row = SceneObject::Create("Row", &canvas);
    row.Transform().SetCentered({1000, 80}, {0, 800});
    row.AddComponent<HorizontalLayoutGroup>().spacing = 4;
    for (int i = 0; i < 10; ++i) SceneObject::Create("Cell" + std::to_string(i), &row).AddComponent<Image>();
    for (int i = 0; i < objects; ++i) {
        SceneObject& o = SceneObject::Create("Item" + std::to_string(i), &group);
        o.Transform().SetCentered({40, 40}, {float(i % 20) * 50 - 500, float(i / 20) * 50 - 500});
        Image& image = o.AddComponent<Image>();
        image.SetShape(Image::Shape(i % 4));
        if (i % 4 == 0) {
            image.SetType(Image::Type::Filled);
            image.SetFillMethod(Image::FillMethod::Radial360);
        }
        if (i % 10 == 0) o.AddComponent<Blinker>();
        if (animate && i % 5 == 0) o.AddComponent<Mover>().phase = float(i);
        if (animate && i % 5 == 1) {
            auto& animation = o.AddComponent<Animation>();
            animation.AddClip(clip, "Bob");
            animation.Play("Bob");
        }
    }
    return canvas;
}

struct Case {
    const char* name;
    bool animate;
};

class FrameAllocation : public ::testing::TestWithParam<Case> {};

TEST_P(FrameAllocation, WarmFramesMakeNoHeapAllocation) {
    World world;
    BuildScene(120, GetParam().animate);
    DrawList list;
    auto frame = [&] {
        world.Step(1.0f / 60);
        DrawListBuilder::Build(world, list);
    };
    // One full animation cycle: every mesh and buffer has reached its largest size.
    for (int i = 0; i < 100; ++i) frame();

    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(counter.Count(), 0) << "allocations in 120 frames";
    EXPECT_GT(list.vertices.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameAllocation,
                         ::testing::Values(Case{"Idle", false}, Case{"Animating", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's own threads (the dictionary's loader, the save writer) may
// allocate while a frame is counted; only the counting thread's calls count.
TEST(AllocationCounter, CountsOnlyTheThreadItWasMadeOn) {
    std::atomic<bool> go{false};
    std::thread other([&go] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < 100; ++i) auto kept = std::make_unique<int>(i);
    });
    TestSupport::AllocationCounter counter;
    go = true;
    other.join();
    long fromOtherThread = counter.Count();
    auto here = std::make_unique<int>(1);
    EXPECT_EQ(fromOtherThread, 0);
    EXPECT_EQ(counter.Count(), 1);
}

}  // namespace
}  // namespace Engine
