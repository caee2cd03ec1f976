// Frame costs of the UI.
//
// UIFrame: one frame (World::Step: event dispatch, updates, animations,
// routines, the layout pass, end of frame) of a scene of
// 500 UI objects of which 200 run looping animations (100 UIAnimations, 100
// named clips), no drawing. The
// baseline is what a hand-written game loop would do for the same work: 500
// plain structs in one array, 200 of them animated with the same easing
// arithmetic, in one loop. The target is 5 % of a 60 Hz frame (0.83 ms).
//
// UIDraw: building the draw list of the ui-demo screen and drawing all of it
// with SDL's software renderer into a 1080 × 1920 picture. The baseline fills the
// same rectangles (each graphic's screen bounds, in its colour) with
// SDL_FillRect on the same surface.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/Scenes.h"
#include "common/UIAnimation.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"

namespace {

using namespace Engine;
using Lexiweave::UIAnimation;

constexpr int kObjects = 500;
constexpr int kAnimated = 200;
constexpr float kFrame = 1.0f / 60;
const char* const kTarget = "target 0.833 ms (5% of a 60 Hz frame)";

// A canvas holding a grid of cards (laid out by a GridLayoutGroup, so the
// layout pass runs whenever something moved), each card with a title, six
// pictures and an empty holder: 500 objects, of which 200 animate.
void BuildFrameScene() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& grid = SceneObject::Create("Cards", &canvas);
    grid.Transform().StretchToParent();
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {200, 150};
    layout.spacing = {10, 10};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 5;
    auto bob = std::make_shared<AnimationClip>("Bob");
    bob->wrapMode = AnimationClip::WrapMode::PingPong;
    bob->SetCurve(AnimationClip::Property::AnchoredPositionY, {{0, -20}, {0.7f, 20}}, AnimationClip::Interpolation::Smooth);
    bob->SetCurve(AnimationClip::Property::ColorA, {{0, 1}, {0.7f, 0.5f}});
    auto spin = std::make_shared<AnimationClip>("Spin");
    spin->wrapMode = AnimationClip::WrapMode::Loop;
    spin->SetCurve(AnimationClip::Property::RotationZ, {{0, 0}, {1.5f, 360}});
    spin->SetCurve(AnimationClip::Property::LocalScaleX, {{0, 1}, {0.75f, 1.2f}, {1.5f, 1}}, AnimationClip::Interpolation::Smooth);
    int objects = 2, animated = 0;
    for (int card = 0; objects < kObjects; ++card) {
        SceneObject& c = SceneObject::Create("Card" + std::to_string(card), &grid);
        c.AddComponent<Image>().SetShape(Image::Shape::RoundedRectangle);
        ++objects;
        for (int i = 0; i < 9 && objects < kObjects; ++i, ++objects) {
            SceneObject& o = SceneObject::Create("Item" + std::to_string(i), &c);
            o.Transform().SetCentered({30, 30}, {float(i % 3) * 40 - 40, float(i / 3) * 40 - 40});
            if (i == 0) o.AddComponent<Text>().SetText("Ș" + std::to_string(card));
            else if (i < 8) o.AddComponent<Image>().SetShape(Image::Shape(i % 4));
            if (i >= 2 && i < 7 && animated < kAnimated) {
                // Half run the game's UIAnimations, half the engine's named clips.
                if (animated % 2 == 0) {
                    RectTransform& t = o.Transform();
                    UIAnimation* a = nullptr;
                    switch (animated / 2 % 5) {
                        case 0: a = &UIAnimation::PositionX(t, -60, 60, 1.5f); break;
                        case 1: a = &UIAnimation::ScaleX(t, 0.5f, 1.5f, 0.8f); break;
                        case 2: a = &UIAnimation::RotationZ(t, 0, 360, 2); break;
                        case 3: a = &UIAnimation::PositionY(t, -40, 40, 1.2f); break;
                        default: a = &UIAnimation::Color(*o.GetComponent<Graphic>(), Color::White(), {1, 0.4f, 0.3f, 1}, 1); break;
                    }
                    a->loopType = animated % 4 ? UIAnimation::LoopType::Reverse : UIAnimation::LoopType::Repeat;
                    a->style = UIAnimation::Style::EaseOut;
                    a->Play();
                } else {
                    auto& animation = o.AddComponent<Animation>();
                    animation.AddClip(animated % 4 == 1 ? bob : spin, "Idle");
                    animation.Play("Idle");
                }
                ++animated;
            }
        }
    }
}

void UIFrame_Engine(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    UIRuntime ui(world);
    BuildFrameScene();
    for (int i = 0; i < 120; ++i) world.Step(kFrame);  // warm: starts done, buffers at size
    for (auto _ : state) world.Step(kFrame);
    std::vector<UIAnimation*> animations;
    world.ActiveSceneRoot().GetComponentsInChildren(animations);
    std::vector<Animation*> clips;
    world.ActiveSceneRoot().GetComponentsInChildren(clips);
    int running = 0;
    for (UIAnimation* a : animations) running += a->IsPlaying();
    for (Animation* a : clips) running += a->IsPlaying();
    std::vector<Graphic*> graphics;
    world.ActiveSceneRoot().GetComponentsInChildren(graphics);
    state.counters["animating"] = running;
    state.counters["graphics"] = double(graphics.size());
    state.SetLabel(kTarget);
}
BENCHMARK(UIFrame_Engine)->Apply(BenchSupport::FixedIterations)->Name("UIFrame/Engine")->Unit(benchmark::kMicrosecond);

struct PlainItem {
    float x = 0, y = 0, scale = 1, rotation = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float from = 0, to = 1, duration = 1, elapsed = 0;
    int property = -1;  // -1: not animated
    bool reverse = false;
    bool dirty = false;
};

void UIFrame_Baseline(benchmark::State& state) {
    std::vector<PlainItem> items(kObjects);
    for (int i = 0; i < kAnimated; ++i) {
        PlainItem& it = items[size_t(i * kObjects / kAnimated)];
        it.property = i % 5;
        it.duration = 1 + float(i % 3) * 0.5f;
        it.reverse = i % 2;
    }
    for (auto _ : state) {
        for (PlainItem& it : items) {
            if (it.property < 0) continue;
            it.elapsed += kFrame;
            float cycle = std::fmod(it.elapsed, it.duration) / it.duration;
            if (it.reverse && int(it.elapsed / it.duration) % 2) cycle = 1 - cycle;
            float e = 1 - (1 - cycle) * (1 - cycle);  // ease out
            float v = it.from + (it.to - it.from) * e;
            switch (it.property) {
                case 0: it.x = v; break;
                case 1: it.scale = v; break;
                case 2: it.rotation = v; break;
                case 3: it.y = v; break;
                default: it.g = v; it.b = v; break;
            }
            it.dirty = true;
        }
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("500 plain structs in one array, 200 eased in one loop");
}
BENCHMARK(UIFrame_Baseline)->Apply(BenchSupport::FixedIterations)->Name("UIFrame/Baseline")->Unit(benchmark::kMicrosecond);

// The ui-demo scene, warmed up, with an offscreen target of its size.
struct DemoFixture {
    World world;
    UIRuntime ui{world};
    SdlOffscreenTarget target;
    DemoFixture() {
        Log::SetQuiet(true);
        world.SetScreenSize({1080, 1920});
        Lexiweave::App::RegisterScenes(world);
        world.Scenes().LoadImmediate("ui-demo");
        for (int i = 0; i < 30; ++i) world.Step(kFrame);
        std::string error;
        target.Create(1080, 1920, error);
    }
};

void UIDraw_Engine(benchmark::State& state) {
    DemoFixture demo;
    SdlRenderer renderer(demo.target.Renderer());
    // The demo stands still, so a renderer keeping its last frame would only
    // copy it; this measures drawing all of it (screen_draw_bench measures
    // screens that move).
    renderer.SetKeepLastFrame(false);
    DrawList list;
    for (auto _ : state) {
        DrawListBuilder::Build(demo.world, list);
        renderer.Render(list);
    }
    state.counters["batches"] = double(list.batches.size());
    state.counters["triangles"] = double(list.indices.size() / 3);
}
BENCHMARK(UIDraw_Engine)->Apply(BenchSupport::FixedIterations)->Name("UIDraw/Engine")->Unit(benchmark::kMillisecond);

// The draw list alone (no baseline): how much of UIDraw is ours and how much is SDL's rasteriser.
void UIDrawList_Build(benchmark::State& state) {
    DemoFixture demo;
    DrawList list;
    for (auto _ : state) {
        DrawListBuilder::Build(demo.world, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = double(list.vertices.size());
}
BENCHMARK(UIDrawList_Build)->Apply(BenchSupport::FixedIterations)->Name("UIDrawList/Build")->Unit(benchmark::kMicrosecond);

void UIDraw_Baseline(benchmark::State& state) {
    DemoFixture demo;
    struct Fill {
        SDL_Rect rect;
        Uint32 color;
    };
    std::vector<Fill> fills;
    SDL_Surface* surface = demo.target.Surface();
    ForEachGraphicInDrawOrder(demo.world, [&](const GraphicInDrawOrder& g) {
        Rect r = g.graphic.Transform().GetRect();
        Vec2 a = g.localToWorld.Apply({r.x, r.y}), b = g.localToWorld.Apply({r.XMax(), r.YMax()});
        int x0 = int(std::min(a.x, b.x)), x1 = int(std::max(a.x, b.x));
        int y0 = int(1920 - std::max(a.y, b.y)), y1 = int(1920 - std::min(a.y, b.y));
        Color c = g.graphic.GetColor();
        fills.push_back({{x0, y0, x1 - x0, y1 - y0},
                         SDL_MapRGBA(surface->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255))});
    });
    Uint32 clear = SDL_MapRGBA(surface->format, 26, 26, 31, 255);
    for (auto _ : state) {
        SDL_FillRect(surface, nullptr, clear);
        for (const Fill& f : fills) SDL_FillRect(surface, &f.rect, f.color);
        benchmark::ClobberMemory();
    }
    state.counters["rectangles"] = double(fills.size());
    state.SetLabel("SDL_FillRect of each graphic's screen bounds in its colour");
}
BENCHMARK(UIDraw_Baseline)->Apply(BenchSupport::FixedIterations)->Name("UIDraw/Baseline")->Unit(benchmark::kMillisecond);

}  // namespace
