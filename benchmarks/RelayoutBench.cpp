// Laying out the word game's game screen again after the screen changes
// shape: a phone turned on its side, a window resized.
//
// Relayout/GameScreen: the real scene "Main_Grid" (adverts off) on its game
// screen, its first level started and its animations over; every
// iteration the screen takes the next of three shapes (1080 × 1920, a tall
// 1080 × 2400 and the sideways 1920 × 1080) and one frame runs: World::Step
// (the canvases placed for the new size, the safe areas, every anchored
// rectangle and the board's cells sized again, the layout groups) and
// DrawListBuilder::Build (every mesh placed for the new size). Nothing is
// rasterised. Target: 2 ms of main-thread time.
//
// Relayout/GameScreenRotation: the same, the screen turned at every frame
// between a tall phone upright (1080 × 2400) and on its side (2400 × 1080),
// so that every frame lays out the other orientation's arrangement.
//
// Relayout/TreeWalk, the competent baseline: one walk down the same tree
// that works out every object's rectangle and world matrix from its
// parent's with the engine's own RectTransform (what any anchored layout
// has to do at least once when the screen changes), no frame around it.
//
// Relayout/Baseline, the floor: the same arithmetic over plain arrays (one
// record of anchors, pivot, position, size and scale per object, parents
// before children), as many objects as the game screen's tree holds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenService.h"
#include "word/game/GameController.h"

namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
const std::vector<Vec2> kShapes{{1080, 1920}, {1080, 2400}, {1920, 1080}};
const std::vector<Vec2> kTurns{{1080, 2400}, {2400, 1080}};

struct GameScreen {
    BenchSupport::ScratchDataFolder data{"lx-relayout"};
    World world;
    UIRuntime ui{world};
    DrawList list;
    SceneObject* canvas = nullptr;
    size_t shape = 0;
    bool ready = false;

    GameScreen() {
        Log::SetQuiet(true);
        world.SetScreenSize(kShapes[0]);
        Lexiweave::App::SceneOptions options;
        options.advertsAvailable = false;
        Lexiweave::App::RegisterScenes(world, options);
        world.Scenes().LoadImmediate("Main_Grid");
        Steps(2);
        if (auto* screens = Platform::ScreenService::Instance()) screens->Show("game");
        auto* game = Lexiweave::GameController::Instance();
        canvas = world.Find("Canvas");
        if (!game || !canvas || !world.Find("Canvas/Screens/game/LetterWheel")) return;
        game->StartLevel(0, 0, 0);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!game->DictionaryLoaded() && std::chrono::steady_clock::now() < giveUp) {
            world.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Steps(120);
        for (int i = 0; i < 9; ++i) Frame(i < 6 ? kShapes : kTurns);  // every shape seen, buffers at their size
        ready = true;
    }
    ~GameScreen() {
        world.SendPause(true);
        world.DestroyImmediate(world.ActiveSceneRoot());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // One frame at the next of `shapes`.
    void Frame(const std::vector<Vec2>& shapes) {
        shape = (shape + 1) % shapes.size();
        world.SetScreenSize(shapes[shape]);
        world.Step(kFrame);
        DrawListBuilder::Build(world, list);
    }
};

GameScreen& Screen() {
    static GameScreen screen;
    return screen;
}

int CountObjects(const SceneObject& o) {
    int n = 1;
    for (int i = 0; i < o.ChildCount(); ++i) n += CountObjects(o.Child(i));
    return n;
}

// ---- the competent baseline: one walk of the real tree ---------------------------

void Walk(const SceneObject& o, const Rect& parentRect, const Matrix2D& parentToWorld, std::vector<Matrix2D>& out) {
    const RectTransform& t = o.Transform();
    const Rect rect = t.GetRectIn(parentRect);
    const Matrix2D toWorld = parentToWorld * t.LocalMatrixIn(parentRect);
    out.push_back(toWorld);
    for (int i = 0; i < o.ChildCount(); ++i) Walk(o.Child(i), rect, toWorld, out);
}

// Microseconds of one tree walk over `shapes` in turn, timed over many, for the candidate's label.
double TreeWalkMicros(const SceneObject& canvas, const std::vector<Vec2>& shapes) {
    std::vector<Matrix2D> placed;
    constexpr int kWalks = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWalks; ++i) {
        const Vec2 size = shapes[size_t(i) % shapes.size()];
        placed.clear();
        Walk(canvas, {0, 0, size.x, size.y}, Matrix2D::Identity(), placed);
        benchmark::DoNotOptimize(placed.data());
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kWalks;
}

// Frames of the game screen over `shapes` in turn, labelled with the tree walk's time over the same shapes.
void RelayoutFrames(benchmark::State& state, const std::vector<Vec2>& shapes, const char* what) {
    GameScreen& screen = Screen();
    if (!screen.ready) {
        state.SkipWithError("no game screen with a level on it in Main_Grid");
        return;
    }
    const double walk = TreeWalkMicros(*screen.canvas, shapes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        screen.Frame(shapes);
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    const double frame = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                         double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["objects"] = double(CountObjects(*screen.canvas));
    state.counters["vertices"] = double(screen.list.vertices.size());
    char label[240];
    std::snprintf(label, sizeof label, "target 2 ms; %s; the tree walk (competent baseline) %.2f us, this %.1fx it",
                  what, walk, frame / walk);
    state.SetLabel(label);
}

void Relayout_GameScreen(benchmark::State& state) {
    RelayoutFrames(state, kShapes, "shapes in turn 1080x1920, 1080x2400, 1920x1080");
}
BENCHMARK(Relayout_GameScreen)->Apply(BenchSupport::FixedIterations)->Name("Relayout/GameScreen")->Unit(benchmark::kMicrosecond);

void Relayout_GameScreenRotation(benchmark::State& state) {
    RelayoutFrames(state, kTurns, "turned at every frame, 1080x2400 and 2400x1080");
}
BENCHMARK(Relayout_GameScreenRotation)
    ->Apply(BenchSupport::FixedIterations)
    ->Name("Relayout/GameScreenRotation")
    ->Unit(benchmark::kMicrosecond);

void Relayout_TreeWalk(benchmark::State& state) {
    GameScreen& screen = Screen();
    if (!screen.ready) {
        state.SkipWithError("no game screen with a level on it in Main_Grid");
        return;
    }
    std::vector<Matrix2D> placed;
    size_t shape = 0;
    for (auto _ : state) {
        shape = (shape + 1) % kShapes.size();
        const Vec2 size = kShapes[shape];
        placed.clear();
        Walk(*screen.canvas, {0, 0, size.x, size.y}, Matrix2D::Identity(), placed);
        benchmark::DoNotOptimize(placed.data());
    }
    state.counters["objects"] = double(placed.size());
}
BENCHMARK(Relayout_TreeWalk)->Apply(BenchSupport::FixedIterations)->Name("Relayout/TreeWalk")->Unit(benchmark::kMicrosecond);

// ---- the floor: the same arithmetic over plain arrays ----------------------------

struct PlainNode {
    int parent;  // -1 for the root; parents come before their children
    float anchorMinX, anchorMinY, anchorMaxX, anchorMaxY, pivotX, pivotY, x, y, w, h, scale;
};

void Relayout_Floor(benchmark::State& state) {
    GameScreen& screen = Screen();
    const int count = screen.ready ? CountObjects(*screen.canvas) : 400;
    std::vector<PlainNode> nodes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool stretch = i % 4 == 0;
        nodes[size_t(i)] = {i == 0 ? -1 : (i - 1) / 3, stretch ? 0.f : 0.5f, stretch ? 0.f : 0.5f, stretch ? 1.f : 0.5f,
                            stretch ? 1.f : 0.5f, 0.5f, 0.5f, float(i % 7), float(i % 5), 100, 100, 1};
    }
    struct Placed {
        float x, y, w, h, a, tx, ty;  // rectangle, and a uniform scale and translation to the screen
    };
    std::vector<Placed> placed(static_cast<size_t>(count));
    size_t shape = 0;
    for (auto _ : state) {
        shape = (shape + 1) % kShapes.size();
        const Vec2 size = kShapes[shape];
        for (int i = 0; i < count; ++i) {
            const PlainNode& n = nodes[size_t(i)];
            const Placed p = n.parent < 0 ? Placed{0, 0, size.x, size.y, 1, 0, 0} : placed[size_t(n.parent)];
            const float w = (n.anchorMaxX - n.anchorMinX) * p.w + n.w, h = (n.anchorMaxY - n.anchorMinY) * p.h + n.h;
            const float ax0 = p.x + n.anchorMinX * p.w, ax1 = p.x + n.anchorMaxX * p.w;
            const float ay0 = p.y + n.anchorMinY * p.h, ay1 = p.y + n.anchorMaxY * p.h;
            const float lx = ax0 + (ax1 - ax0) * n.pivotX + n.x, ly = ay0 + (ay1 - ay0) * n.pivotY + n.y;
            placed[size_t(i)] = {-n.pivotX * w, -n.pivotY * h, w, h, p.a * n.scale, p.tx + p.a * lx, p.ty + p.a * ly};
        }
        benchmark::DoNotOptimize(placed.data());
    }
    state.counters["objects"] = double(count);
}
BENCHMARK(Relayout_Floor)->Apply(BenchSupport::FixedIterations)->Name("Relayout/Baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
