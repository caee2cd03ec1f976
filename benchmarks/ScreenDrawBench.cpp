// Drawing each main screen of the game at 1080 x 1920: the hub, the word
// game's home, pack list, level list, game screen in the middle of a drag
// and level-complete popup, and a quiz question. Each screen is the real
// scene, brought there as a player would (adverts off) and left to settle.
// The scene then keeps running: before every frame drawn the world steps
// one frame (untimed), its animations move on, and on the game screen the
// finger moves on along the wheel, so the line and the selection change in
// every frame. The frame timed is DrawListBuilder::Build and
// SdlRenderer::Render.
//
// Offscreen (the figure judged): SDL's software renderer into a 1080 x 1920
// surface, as screenshots are made; the "redrawn" counter is the mean share
// of the picture drawn again per frame (the rest is the last frame's). The floor is what any frame must do at
// the least: write every pixel of the finished picture once (a blit of the
// screen's own last frame onto the target). Target: each screen's median
// frame within 8 ms, half of a 60 Hz frame.
//
// Windowed: the same frames through SDL's OpenGL renderer on Mesa in a
// 1080 x 1920 window (on the X display, or an Xvfb server started for the
// run), each ended by SDL_RenderPresent; reported, not judged. Through a
// GPU the renderer draws every frame whole (see SdlRenderer.h).
//
// OffscreenWhole: the same frames through the software renderer told to
// draw every frame whole. Most of these screens barely change from frame to
// frame, so the kept-frame figure mostly says how little changed; the whole
// frame is what a screen costs when everything on it moves (a scroll, a
// popup sliding in, a resize). Reported beside the kept figure, not judged.
//
// LX_BENCH_ITERATIONS=N fixes the number of frames, for callgrind;
// LX_BENCH_FULL_REDRAW=1 makes the judged offscreen renderer draw every frame
// whole too.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "XvfbDisplay.h"
#include "app/QuizScenes.h"
#include "BenchSupport.h"
#include "app/Scenes.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenService.h"
#include "word/field/LetterWheel.h"
#include "word/game/GameController.h"
#include "word/menus/UIController.h"
#include "word/model/LevelData.h"
#include "word/model/WordData.h"

namespace {

using namespace Engine;
using namespace Lexiweave;

constexpr float kFrame = 1.0f / 60;

// One screen of the game, brought there and settled.
struct Screen {
    BenchSupport::ScratchDataFolder data{"lx-screen-draw"};
    World world;
    UIRuntime ui{world};
    DrawList list;
    std::string error;  // why the screen could not be reached

    std::vector<Vec2> drag;  // where the finger goes on the game screen, one point a frame
    size_t dragAt = 0;

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // The next frame of the running scene (and of the finger, mid-drag).
    void Next() {
        if (!drag.empty()) {
            world.GetInput().PushPointer({PointerEvent::Kind::Move, 1, drag[dragAt], true});
            dragAt = (dragAt + 1) % drag.size();
        }
        world.Step(kFrame);
    }
    explicit Screen(const std::string& name) {
        Log::SetQuiet(true);
        Device::SetLanguageOverride("en");
        world.SetScreenSize({1080, 1920});
        App::SceneOptions options;
        options.advertsAvailable = false;
        App::RegisterScenes(world, options);
        if (name == "Hub") {
            world.Scenes().LoadImmediate("Hub");
            Steps(120);
            return;
        }
        if (name == "QuizQuestion") {
            world.Scenes().LoadImmediate(App::QuizLevelName(1));
            Steps(240);  // the round's opening is over and a question is asked
            return;
        }
        world.Scenes().LoadImmediate("Main_Grid");
        Steps(30);
        GameController* game = GameController::Instance();
        UIController* menus = UIController::Instance();
        Platform::ScreenService* screens = Platform::ScreenService::Instance();
        if (!game || !menus || !screens) {
            error = "no controller, menus or screens in Main_Grid";
            return;
        }
        if (name == "PackList") {
            screens->Show("pack");
        } else if (name == "LevelList") {
            menus->OnCategorySelected(&game->packInfos[0], 0);
        } else if (name == "GameDrag" || name == "LevelComplete") {
            menus->OnMainScreenPlayClicked();
        }
        Steps(120);
        if (name == "GameDrag") {
            SceneObject* wheelObject = world.Find("Canvas/Screens/game/LetterWheel");
            LetterWheel* wheel = wheelObject ? wheelObject->GetComponent<LetterWheel>() : nullptr;
            if (!wheel || wheel->LetterUIs().size() < 2) {
                error = "no letter wheel on the game screen";
                return;
            }
            // Down on the first letter and across to the second; every later
            // frame the finger moves on, to and fro between 35 % and 75 % of
            // the way from the second letter to the third, on neither (where
            // the line would not follow it).
            Vec2 a = wheel->LetterUIs()[0].Get()->Transform().WorldPosition();
            Vec2 b = wheel->LetterUIs()[1].Get()->Transform().WorldPosition();
            Vec2 c = wheel->LetterUIs()[2 % wheel->LetterUIs().size()].Get()->Transform().WorldPosition();
            world.GetInput().PushPointer({PointerEvent::Kind::Down, 1, a, true});
            Steps(1);
            for (int k = 1; k <= 8; ++k) {
                world.GetInput().PushPointer({PointerEvent::Kind::Move, 1, a + (b - a) * (float(k) / 8), true});
                Steps(1);
            }
            for (int k = 0; k < 40; ++k) {
                float t = 0.35f + 0.4f * (0.5f - 0.5f * std::cos(float(k) * 0.157f));
                drag.push_back(b + (c - b) * t + Vec2{0, 3 * std::sin(float(k))});
            }
        } else if (name == "LevelComplete") {
            const auto& level = game->CurrentActiveLevel();
            if (!level) {
                error = "no level started";
                return;
            }
            for (const WordData& word : level->levelData->Words()) game->OnWordSelected(word.Word());
            Steps(240);  // the popup has opened and counted up
        }
    }
};

std::vector<std::string> ScreenNames() {
    return {"Hub", "Home", "PackList", "LevelList", "GameDrag", "LevelComplete", "QuizQuestion"};
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    return text;
}

// Medians of every screen's frames, for the summary rows.
struct Medians {
    std::vector<std::pair<std::string, double>> floor, offscreen, offscreenWhole, windowed;
    std::vector<std::pair<std::string, double>> redrawn;  // mean share redrawn per kept frame
};
Medians& Collected() {
    static Medians medians;
    return medians;
}

void RunOffscreen(benchmark::State& state, const std::string& name, bool whole) {
    Screen screen(name);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    SdlOffscreenTarget target;
    std::string error;
    if (!target.Create(1080, 1920, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SdlRenderer renderer(target.Renderer());
    if (whole || std::getenv("LX_BENCH_FULL_REDRAW")) renderer.SetKeepLastFrame(false);
    for (int i = 0; i < 3; ++i) {  // textures uploaded, buffers at their size
        DrawListBuilder::Build(screen.world, screen.list);
        renderer.Render(screen.list);
    }
    std::vector<double> times;
    double redrawn = 0;
    for (auto _ : state) {
        screen.Next();
        auto start = std::chrono::steady_clock::now();
        DrawListBuilder::Build(screen.world, screen.list);
        renderer.Render(screen.list);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        redrawn += renderer.RedrawnShare();
    }
    state.counters["redrawn"] = redrawn / double(std::max<size_t>(1, times.size()));
    state.counters["batches"] = double(screen.list.batches.size());
    state.counters["triangles"] = double(screen.list.indices.size() / 3);
    state.SetLabel(whole ? "software renderer, every frame whole; the median is in the summary"
                         : "software renderer; the median is in the summary");
    if (whole) {
        Collected().offscreenWhole.emplace_back(name, Median(times));
    } else {
        Collected().offscreen.emplace_back(name, Median(times));
        Collected().redrawn.emplace_back(name, redrawn / double(std::max<size_t>(1, times.size())));
    }
}

void Offscreen(benchmark::State& state, const std::string& name) { RunOffscreen(state, name, false); }
void OffscreenWhole(benchmark::State& state, const std::string& name) { RunOffscreen(state, name, true); }

// The floor: the screen's finished picture written onto the target once.
void Floor(benchmark::State& state, const std::string& name) {
    Screen screen(name);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    SdlOffscreenTarget target, picture;
    std::string error;
    if (!target.Create(1080, 1920, error) || !picture.Create(1080, 1920, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        SdlRenderer renderer(picture.Renderer());
        DrawListBuilder::Build(screen.world, screen.list);
        renderer.Render(screen.list);
    }
    SDL_SetSurfaceBlendMode(picture.Surface(), SDL_BLENDMODE_NONE);
    std::vector<double> times;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        SDL_BlitSurface(picture.Surface(), nullptr, target.Surface(), nullptr);
        benchmark::ClobberMemory();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel("every pixel of the finished picture written once");
    Collected().floor.emplace_back(name, Median(times));
}

void Windowed(benchmark::State& state, const std::string& name) {
    if (Bench::XvfbDisplay::Name().empty()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    Screen screen(name);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1080, 1920, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    std::vector<double> times;
    int differing = 0;  // frames whose pixels differ from a full redraw's
    {
        SdlRenderer renderer(sdl);
        for (int i = 0; i < 3; ++i) {
            DrawListBuilder::Build(screen.world, screen.list);
            renderer.Render(screen.list);
            SDL_RenderPresent(sdl);
        }
        for (auto _ : state) {
            screen.Next();
            auto start = std::chrono::steady_clock::now();
            DrawListBuilder::Build(screen.world, screen.list);
            renderer.Render(screen.list);
            SDL_RenderPresent(sdl);
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // The same check as the software renderer's test, through OpenGL
        // (which draws every frame whole): ten more frames, each drawn by
        // this renderer and by one that never keeps a frame, read back and
        // compared.
        SdlRenderer everything(sdl);
        everything.SetKeepLastFrame(false);
        std::vector<Uint32> kept(size_t(1080) * 1920), full(kept.size());
        for (int i = 0; i < 10; ++i) {
            screen.Next();
            DrawListBuilder::Build(screen.world, screen.list);
            renderer.Render(screen.list);
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, kept.data(), 1080 * 4);
            everything.Render(screen.list);
            SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, full.data(), 1080 * 4);
            SDL_RenderPresent(sdl);
            differing += kept != full;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    state.counters["frames_differing"] = differing;
    state.SetLabel(std::string(info.name ? info.name : "?") + " renderer, presented");
    if (differing) state.SkipWithError("kept frames differ from full redraws through OpenGL");
    Collected().windowed.emplace_back(name, Median(times));
}

// The summary rows, once every screen has run.
void Summary(benchmark::State& state) {
    for (auto _ : state) {
    }
    const Medians& m = Collected();
    auto find = [](const std::vector<std::pair<std::string, double>>& in, const std::string& name) {
        for (const auto& [n, v] : in)
            if (n == name) return v;
        return -1.0;
    };
    for (const std::string& name : ScreenNames()) {
        double off = find(m.offscreen, name), floor = find(m.floor, name), win = find(m.windowed, name);
        double whole = find(m.offscreenWhole, name), redrawn = find(m.redrawn, name);
        if (off < 0) continue;
        char ratio[32] = "", share[160] = "";
        if (floor > 0) std::snprintf(ratio, sizeof ratio, "%.2fx", off / floor);
        std::snprintf(share, sizeof share,
                      "median frame, software renderer, %.0f%% of the picture redrawn a frame, beside the floor of "
                      "writing every pixel once (target 8 ms)",
                      100.0 * std::max(0.0, redrawn));
        Bench::AddRow({"Draw" + name + "/Offscreen", Ms(off), floor > 0 ? Ms(floor) : "", ratio, share,
                       off <= 0.008 ? "met" : "MISSED"});
        if (whole >= 0) {
            char wholeRatio[32] = "", text[160];
            if (floor > 0) std::snprintf(wholeRatio, sizeof wholeRatio, "%.2fx", whole / floor);
            std::snprintf(text, sizeof text,
                          "every frame drawn whole, software renderer, beside the floor; the kept frame above: %.3f ms",
                          off * 1e3);
            Bench::AddRow({"Draw" + name + "/OffscreenWhole", Ms(whole), floor > 0 ? Ms(floor) : "", wholeRatio, text, ""});
        }
        if (win >= 0)
            Bench::AddRow({"Draw" + name + "/WindowedGL", Ms(win), "", "", "median frame, OpenGL on Mesa, presented", ""});
    }
}

const bool kRegistered = [] {
    for (const std::string& name : ScreenNames()) {
        benchmark::RegisterBenchmark(("DrawRuns" + name + "/Floor").c_str(), Floor, name)
            ->Apply(BenchSupport::FixedIterations)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawRuns" + name + "/Offscreen").c_str(), Offscreen, name)
            ->Apply(BenchSupport::FixedIterations)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawRuns" + name + "/OffscreenWhole").c_str(), OffscreenWhole, name)
            ->Apply(BenchSupport::FixedIterations)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DrawRuns" + name + "/WindowedGL").c_str(), Windowed, name)
            ->Apply(BenchSupport::FixedIterations)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("DrawRuns/Summary", Summary)->Iterations(1);
    return true;
}();

}  // namespace
