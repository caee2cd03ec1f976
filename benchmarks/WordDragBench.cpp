// One frame of the word game's game screen while the player drags across
// the letter wheel.
//
// WordDrag/GameScreen: the real scene "Main_Grid" at 1080 × 1920 (adverts
// off) on its game screen with its first level started by the game
// controller, the wheel's line with the spline on; WordDrag7 plays the
// catalogue's level with the most letters (seven) instead. Every frame a
// finger moves one step along a path through the wheel's letters, pushed
// into the world's input and dispatched by the event system; each lap of
// the path presses on the first letter, crosses the others, reaches out
// past the last and lifts (the word goes to the controller, as in play). The frame is World::Step
// (input, updates, animations, routines, layout) and DrawListBuilder::Build;
// nothing is rasterised.
//
// The baseline is the same drag done by hand in one loop over plain arrays:
// hit-test the finger against the letters, keep the crossed ones, fit a
// natural cubic spline through their centres and the finger (chord-length
// parameter, the tridiagonal system solved directly, the same number of
// samples as the game's line), build the line's quads, caps and joints into
// a vertex and index array, and write one quad for every other graphic the
// game screen draws (as many as the real frame draws) with a few
// of them eased as the running animations are.
//
// Target: within 10 % of a 60 Hz frame (1.67 ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenService.h"
#include "word/field/LetterWheel.h"
#include "word/field/UILine.h"
#include "word/game/GameController.h"

namespace {

using namespace Engine;
using namespace Lexiweave;

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesPerLetter = 8;
const char* const kTarget = "target 1.667 ms (10% of a 60 Hz frame)";

// No interstitial advert over the wheel.
Lexiweave::App::SceneOptions NoAdverts() {
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    return options;
}

// The finger's path for one lap: down on the first letter, across every
// letter in turn, then out past the last one, and up.
std::vector<PointerEvent> DragLap(const std::vector<Vec2>& letters, Vec2 centre) {
    std::vector<PointerEvent> lap;
    if (letters.empty()) return lap;
    lap.push_back({PointerEvent::Kind::Down, 1, letters[0], true});
    for (size_t i = 0; i + 1 < letters.size(); ++i)
        for (int k = 1; k <= kFramesPerLetter; ++k) {
            float t = float(k) / kFramesPerLetter;
            // A little off the straight line, as a real finger is.
            Vec2 wobble = Vec2{std::sin(t * 6.28f), std::cos(t * 6.28f)} * 6.0f;
            lap.push_back({PointerEvent::Kind::Move, 1, letters[i] + (letters[i + 1] - letters[i]) * t + wobble, true});
        }
    Vec2 out = letters.back() + (letters.back() - centre) * 0.6f;
    for (int k = 1; k <= kFramesPerLetter; ++k)
        lap.push_back({PointerEvent::Kind::Move, 1, letters.back() + (out - letters.back()) * (float(k) / kFramesPerLetter), true});
    lap.push_back({PointerEvent::Kind::Up, 1, out, true});
    return lap;
}

// Which level of the catalogue the game screen plays.
struct LevelAt {
    int pack = 0, category = 0, level = 0;
};
// The shipped catalogue's widest wheel: seven letters (ĂTABSTI).
constexpr LevelAt kSevenLetters{2, 1, 6};

struct GameScreen {
    BenchSupport::ScratchDataFolder data{"lx-word-drag"};
    World world;
    UIRuntime ui{world};
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    std::vector<PointerEvent> lap;
    size_t next = 0;
    size_t mostSelected = 0;  // proof that the path really crosses the letters
    DrawList list;
    bool ready = false;

    explicit GameScreen(LevelAt at) {
        Log::SetQuiet(true);
        world.SetScreenSize({1080, 1920});
        App::RegisterScenes(world, NoAdverts());
        world.Scenes().LoadImmediate("Main_Grid");
        Steps(2);
        // Objects of a hidden screen cannot be found by path: show it first.
        if (auto* screens = Platform::ScreenService::Instance()) screens->Show("game");
        Steps(2);
        SceneObject* wheelObject = world.Find("Canvas/Screens/game/LetterWheel");
        wheel = wheelObject ? wheelObject->GetComponent<LetterWheel>() : nullptr;
        line = wheel ? wheel->uiLine.Get() : nullptr;
        if (!wheel || !line) return;
        line->cubicSpline = true;
        auto* game = GameController::Instance();
        if (!game) return;
        game->StartLevel(at.pack, at.category, at.level);
        // The dictionary loads on its own thread at scene start; a game screen
        // being played has it, so no frame measured here shares the machine with the load.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!game->DictionaryLoaded() && std::chrono::steady_clock::now() < giveUp) {
            world.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Steps(120);  // screen transition and level start animations over
        std::vector<Vec2> letters;
        for (const auto& handle : wheel->LetterUIs())
            if (LetterUI* letter = handle.Get()) letters.push_back(letter->Transform().WorldPosition());
        lap = DragLap(letters, wheel->Transform().WorldPosition());
        ready = !lap.empty();
        for (size_t i = 0; i < 3 * lap.size(); ++i) Frame();  // buffers at their size
    }
    ~GameScreen() {
        world.SendPause(true);
        world.DestroyImmediate(world.ActiveSceneRoot());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Frame() {
        world.GetInput().PushPointer(lap[next]);
        next = (next + 1) % lap.size();
        world.Step(kFrame);
        DrawListBuilder::Build(world, list);
        mostSelected = std::max(mostSelected, wheel->SelectedLetterUIs().size());
    }
};

void WordDrag_GameScreen(benchmark::State& state, LevelAt at) {
    GameScreen screen(at);
    if (!screen.ready) {
        state.SkipWithError("no game controller, or no letter wheel with letters, on the game screen of Main_Grid");
        return;
    }
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    state.counters["letters"] = double(screen.wheel->LetterUIs().size());
    state.counters["crossed"] = double(screen.mostSelected);
    state.counters["vertices"] = double(screen.list.vertices.size());
    state.counters["lap_frames"] = double(screen.lap.size());
    state.SetLabel(kTarget);
}
BENCHMARK_CAPTURE(WordDrag_GameScreen, first, LevelAt{0, 0, 0})
    ->Apply(BenchSupport::FixedIterations)
    ->Name("WordDrag/GameScreen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WordDrag_GameScreen, seven, kSevenLetters)
    ->Apply(BenchSupport::FixedIterations)
    ->Name("WordDrag7/GameScreen")
    ->Unit(benchmark::kMicrosecond);

// ---- the baseline: the same drag by hand ---------------------------------------

struct Vertex {
    float x, y;
    uint32_t color;
};

struct PlainMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, uint32_t color) {
        int first = int(vertices.size());
        for (Vec2 v : {a, b, c, d}) vertices.push_back({v.x, v.y, color});
        for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(first + i);
    }
    void Fan(Vec2 centre, float fromRadians, float spanRadians, float radius, int steps, uint32_t color) {
        for (int k = 0; k < steps; ++k) {
            float a0 = fromRadians + spanRadians * float(k) / float(steps);
            float a1 = fromRadians + spanRadians * float(k + 1) / float(steps);
            int first = int(vertices.size());
            vertices.push_back({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0), color});
            vertices.push_back({centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1), color});
            vertices.push_back({centre.x, centre.y, color});
            for (int i : {0, 1, 2}) indices.push_back(first + i);
        }
    }
};

// Natural cubic spline through (t[i], v[i]) sampled at `samples` evenly spaced t.
void PlainSpline(const std::vector<float>& t, const std::vector<float>& v, int samples, std::vector<float>& c,
                 std::vector<float>& scratch, std::vector<float>& out) {
    size_t n = t.size();
    c.assign(n, 0);
    scratch.assign(n, 0);
    // Thomas algorithm for the second derivatives (natural ends: zero).
    std::vector<float>& d = scratch;
    for (size_t i = 1; i + 1 < n; ++i) {
        float h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
        float rhs = 6 * ((v[i + 1] - v[i]) / h1 - (v[i] - v[i - 1]) / h0);
        float diag = 2 * (h0 + h1) - (i > 1 ? h0 * d[i - 1] : 0);
        d[i] = h1 / diag;
        c[i] = (rhs - (i > 1 ? h0 * c[i - 1] : 0)) / diag;
    }
    for (size_t i = n - 2; i >= 1; --i) c[i] -= d[i] * c[i + 1];
    out.clear();
    size_t seg = 0;
    for (int s = 0; s < samples; ++s) {
        float x = t.back() * float(s) / float(samples - 1);
        while (seg + 2 < n && x > t[seg + 1]) ++seg;
        float h = t[seg + 1] - t[seg], a = (t[seg + 1] - x) / h, b = (x - t[seg]) / h;
        out.push_back(a * v[seg] + b * v[seg + 1] + ((a * a * a - a) * c[seg] + (b * b * b - b) * c[seg + 1]) * h * h / 6);
    }
}

struct PlainDrag {
    std::vector<Vec2> letters;
    std::vector<bool> crossed;
    std::vector<int> selected;
    std::vector<Vec2> points, smooth;
    std::vector<float> ts, xs, ys, cs, scratch, sx, sy;
    PlainMesh line, rest;
    std::vector<float> animations;  // elapsed seconds of the eased graphics
    int graphics = 0;
    float threshold = 70, thickness = 14;
    int samples = 20;

    void Press() {
        std::fill(crossed.begin(), crossed.end(), false);
        selected.clear();
    }
    void Move(Vec2 finger) {
        for (size_t i = 0; i < letters.size(); ++i)
            if (!crossed[i] && Vec2::Distance(finger, letters[i]) <= threshold) {
                crossed[i] = true;
                selected.push_back(int(i));
            }
        points.clear();
        for (int i : selected) points.push_back(letters[size_t(i)]);
        if (!points.empty() && Vec2::Distance(points.back(), finger) > threshold) points.push_back(finger);
        BuildLine();
        BuildRest();
    }
    void BuildLine() {
        line.vertices.clear();
        line.indices.clear();
        if (points.size() < 2) return;
        std::vector<Vec2>* p = &points;
        if (points.size() > 2) {
            ts.clear();
            xs.clear();
            ys.clear();
            float length = 0;
            for (size_t i = 0; i < points.size(); ++i) {
                if (i) length += Vec2::Distance(points[i], points[i - 1]);
                ts.push_back(length);
                xs.push_back(points[i].x);
                ys.push_back(points[i].y);
            }
            int n = std::max(samples, int(points.size()));
            PlainSpline(ts, xs, n, cs, scratch, sx);
            PlainSpline(ts, ys, n, cs, scratch, sy);
            smooth.clear();
            for (size_t i = 0; i < sx.size(); ++i) smooth.push_back({sx[i], sy[i]});
            p = &smooth;
        }
        const uint32_t color = 0xff3399f2;
        const float pi = 3.14159265f;
        for (size_t i = 0; i + 1 < p->size(); ++i) {
            Vec2 a = (*p)[i], b = (*p)[i + 1];
            Vec2 d = (b - a).Normalized(), m{d.y * thickness, -d.x * thickness};
            line.Quad(a - m, b - m, b + m, a + m, color);
            if (i > 0) {  // the joint: one triangle to the pivot
                int first = int(line.vertices.size());
                line.vertices.push_back({a.x, a.y, color});
                for (int k : {first - 1, first - 5, first}) line.indices.push_back(k);
            }
        }
        Vec2 first = (*p)[0], second = (*p)[1], last = p->back(), before = (*p)[p->size() - 2];
        line.Fan(first, std::atan2(first.y - second.y, first.x - second.x) - pi / 2, pi, thickness, 8, color);
        line.Fan(last, std::atan2(last.y - before.y, last.x - before.x) - pi / 2, pi, thickness, 8, color);
    }
    void BuildRest() {
        rest.vertices.clear();
        rest.indices.clear();
        for (size_t i = 0; i < animations.size(); ++i) animations[i] += kFrame;
        for (int g = 0; g < graphics; ++g) {
            float x = float(g % 9) * 120, y = float(g / 9) * 120, s = 1;
            if (size_t(g) < animations.size()) {
                float t = std::fmod(animations[size_t(g)], 1.0f);
                s = 1 + 0.2f * (1 - (1 - t) * (1 - t));
            }
            rest.Quad({x, y}, {x + 100 * s, y}, {x + 100 * s, y + 100 * s}, {x, y + 100 * s}, 0xffffffffu);
        }
    }
};

void WordDrag_Baseline(benchmark::State& state, LevelAt at) {
    // The same letters, path and number of graphics as the game screen's frame.
    GameScreen screen(at);
    if (!screen.ready) {
        state.SkipWithError("no game controller, or no letter wheel with letters, on the game screen of Main_Grid");
        return;
    }
    PlainDrag drag;
    for (const auto& handle : screen.wheel->LetterUIs())
        drag.letters.push_back(handle->Transform().WorldPosition());
    drag.crossed.assign(drag.letters.size(), false);
    drag.threshold = screen.wheel->selectThreshold;
    drag.thickness = screen.line->thickness;
    drag.samples = screen.line->cubicSplinePoints;
    ForEachGraphicInDrawOrder(screen.world, [&drag](const GraphicInDrawOrder&) { ++drag.graphics; });
    drag.animations.assign(8, 0);
    std::vector<PointerEvent> lap = screen.lap;
    size_t next = 0;
    for (auto _ : state) {
        const PointerEvent& e = lap[next];
        next = (next + 1) % lap.size();
        if (e.kind == PointerEvent::Kind::Down) drag.Press();
        drag.Move(e.position);
        benchmark::DoNotOptimize(drag.line.vertices.data());
        benchmark::DoNotOptimize(drag.rest.vertices.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("the drag by hand in plain arrays: hit tests, spline, line mesh, a quad per graphic");
}
BENCHMARK_CAPTURE(WordDrag_Baseline, first, LevelAt{0, 0, 0})
    ->Apply(BenchSupport::FixedIterations)
    ->Name("WordDrag/Baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WordDrag_Baseline, seven, kSevenLetters)
    ->Apply(BenchSupport::FixedIterations)
    ->Name("WordDrag7/Baseline")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
