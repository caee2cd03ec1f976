#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/InputReplay.h"
#include "app/LayoutCheck.h"
#include "app/Scenes.h"
#include "app/ScratchDataFolder.h"
#include "app/WindowSize.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlSession.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/WebRequest.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RedrawCheck.h"
#include "engine/ui/UIRuntime.h"

namespace Lexiweave::App {
namespace {

// A windowed frame never counts as longer than this, so a stall (a dragged
// window, a debugger) does not make every animation jump.
constexpr float kMaxFrameSeconds = 0.1f;

std::atomic<bool> gInterrupted{false};
extern "C" void OnInterrupt(int) { gInterrupted = true; }

bool DisplayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL would pick some other driver (or none) when asked for one by name; let it try.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#else
    return true;
#endif
}

// Wall-clock reads follow the frames: the start time plus the world's
// unscaled time, so a windowless run does the same thing every time.
class FrameClock {
public:
    explicit FrameClock(Engine::World& world) : world_(world) {
        double start = Engine::Clock::NowMilliseconds();
        Engine::Clock::SetSource(world, [start, &world] { return start + world.Time().unscaledTime * 1000.0; });
    }
    ~FrameClock() { Engine::Clock::SetSource(world_, nullptr); }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

private:
    Engine::World& world_;
};

bool IsGameLanguage(const std::string& code) { return code == "en" || code == "ro" || code == "es"; }

void ApplyGlobalOptions(const Options& o) {
    if (o.seed) Engine::Random::Seed(*o.seed);
    // The options win over the environment variables and the system folders.
    if (!o.dataDir.empty()) Engine::DataFolder::SetRoot(o.dataDir);
    if (!o.contentDir.empty()) Engine::ContentFolder::SetRoot(o.contentDir);
    if (!o.lang.empty()) Engine::Device::SetLanguageOverride(o.lang);
}

// The world, its UI and the replay feeding it: shared by the windowed run's
// frames, which may outlive Run in the browser.
struct GameState {
    Engine::World world;
    Engine::UIRuntime ui{world};
    std::optional<InputReplay> replay;
};

// The files whose last write failed, one line each, for a windowless run's standard error.
bool ReportFailedSaves(std::ostream& err) {
    std::vector<Engine::DataFolder::WriteFailure> failing = Engine::DataFolder::FailingWrites();
    for (const auto& f : failing) err << "Progress not saved: " << f.name << ": " << f.error << "\n";
    return !failing.empty();
}

}  // namespace

int GuardFrameLoop(Engine::World& world, const std::function<int()>& frames, std::ostream& err) {
    try {
        return frames();
    } catch (const std::bad_alloc&) {
        Engine::Log::Error("Out of memory: the run ends here, after saving");
        err << "Out of memory: the run ends here, after saving\n";
        try {
            world.SendPause(true);  // what the app does before it goes: every save is written
        } catch (const std::bad_alloc&) {
            err << "Out of memory again while saving\n";
        }
        return kExitFailure;
    }
}

namespace {

// Prints what LayoutCheck finds in the last frame (and, when it was drawn, its
// picture); true when it found nothing.
bool ReportLayout(Engine::World& world, const Engine::SdlOffscreenTarget* picture, const Engine::DrawList& list,
                  std::ostream& out) {
    std::vector<std::string> problems = LayoutCheck::Problems(world);
    if (picture) {
        const Engine::Color32 c = Engine::Color32::From(list.clearColor);
        const uint32_t clear = uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | 0xFF;
        const Engine::Vec2 size = picture->Size();
        for (std::string& p : LayoutCheck::EdgeBars(int(size.x), int(size.y),
                                                     [picture](int x, int y) { return picture->PixelAt(x, y); }, clear))
            problems.push_back(std::move(p));
    }
    for (const std::string& p : problems) out << p << "\n";
    return problems.empty();
}

int RunWindowless(const Options& o, Engine::World& world, const std::string& scene, const InputReplay* replay,
                  std::ostream& out, std::ostream& err) {
    world.SetScreenSize({float(o.width), float(o.height)});
    FrameClock clock(world);
    world.Scenes().LoadImmediate(scene);

    gInterrupted = false;
    auto previous = std::signal(SIGINT, OnInterrupt);
    const float dt = 1.0f / float(o.fps);
    int limit = o.FrameLimit();
    // A replay without --frames plays to its last event and one frame more, so the last event takes effect.
    if (replay && o.frames == 0) limit = std::max(limit, replay->LastFrame() + 2);
    const int looped = GuardFrameLoop(world, [&] {
        for (int frame = 0; (limit == 0 || frame < limit) && !gInterrupted && !world.QuitRequested(); ++frame) {
            if (replay) replay->Feed(frame, world.GetInput(), world.ScreenSize(), &world);
            // These frames outrun real time: a download in flight is waited for (up to its limit).
            Engine::WebRequest::WaitForHeldRequests();
            world.Step(dt);
        }
        return 0;
    }, err);
    std::signal(SIGINT, previous);
    if (looped != 0) return looped;

    int status = 0;
    Engine::SdlOffscreenTarget target;
    Engine::DrawList list;
    bool drawn = false;
    if (!o.screenshot.empty()) {
        std::string error;
        bool ok = target.Create(o.width, o.height, error);
        if (ok) {
            Engine::DrawListBuilder::Build(world, list);
            Engine::SdlRenderer renderer(target.Renderer());
            renderer.Render(list);
            drawn = true;
            ok = target.SavePng(o.screenshot, error);
        }
        if (!ok) {
            err << "Screenshot failed: " << error << "\n";
            status = kExitFailure;
        }
    }
    if (o.checkLayout) {
        if (!drawn) Engine::DrawListBuilder::Build(world, list);  // the meshes the checks measure
        if (!ReportLayout(world, drawn ? &target : nullptr, list, out)) status = kExitFailure;
    }
    world.SendPause(true);
    return status;
}

// With LEXIWEAVE_FIRST_FRAME_FILE set, writes the monotonic clock's reading
// (nanoseconds) when the first frame has been presented into that file, for
// the start-up benchmark, which started this process.
void ReportFirstFrame() {
    const char* path = std::getenv("LEXIWEAVE_FIRST_FRAME_FILE");
    if (!path || !*path) return;
    if (std::FILE* out = std::fopen(path, "w")) {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(out, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fclose(out);
    }
}

// What a windowed run keeps between frames. It lives on the heap, owned by
// the frame loop, because in the browser the frames go on after RunWindow
// has returned.
struct WindowedRun {
    std::shared_ptr<GameState> game;
    Engine::SdlWindow window;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::unique_ptr<Engine::SdlInput> input;
    Engine::SdlAudioDevice audio;
    Engine::DrawList list;
    Engine::RedrawCheck redraw;
    int limit = 0;
    int frame = 0;
    double last = 0;  // SdlSession::Seconds() at the last frame
    std::ostream* err = nullptr;
    int status = 0;  // kExitFailure once memory ran out in a frame

    void SyncScreen() {
        Engine::Vec2 size = window.DrawableSize();
        game->world.SetScreenSize(size);
        game->world.SetSafeAreaInsets(window.SafeAreaInsets());
        input->SetViewport(size, window.PixelsPerPoint());
        if (Engine::SdlWindow::SizedByThePlayer()) {
            const Engine::Vec2 points = window.PointSize();
            WindowSize::Remember({int(points.x), int(points.y)});  // kept with the settings at the next pause
        }
    }

    Engine::SdlFrameLoop::Next Frame() {
        Engine::SdlFrameLoop::Next next = Engine::SdlFrameLoop::Next::Stop;
        status = GuardFrameLoop(game->world, [&] {
            next = OneFrame();
            return 0;
        }, *err);
        return status == 0 ? next : Engine::SdlFrameLoop::Next::Stop;
    }

    Engine::SdlFrameLoop::Next OneFrame() {
        using Next = Engine::SdlFrameLoop::Next;
        Engine::World& world = game->world;
        if (limit != 0 && frame >= limit) return Next::Stop;
        SyncScreen();
        if (Engine::SdlSession::PumpEvents(*input, *renderer)) redraw.Forget();
        if (input->QuitRequested() || world.QuitRequested()) return Next::Stop;
        if (game->replay) game->replay->Feed(frame, world.GetInput(), world.ScreenSize(), &world);

        double now = Engine::SdlSession::Seconds();
        float dt = std::min(float(now - last), kMaxFrameSeconds);
        last = now;
        world.Step(dt);

        // A frame that would draw what the screen shows already is not drawn.
        Engine::DrawListBuilder::Build(world, list);
        const bool draw = redraw.NeedsDrawing(list);
        if (draw) {
            renderer->Render(list);
            window.Present();
            redraw.Drawn(list);
        }
        if (frame == 0) {
            ReportFirstFrame();
            std::string error;
            if (!audio.FinishOpening(error)) {
                world.Services().Clear<Engine::AudioDevice>(&audio);
                Engine::Log::Warning("Audio: " + error + "; the game runs without sound");
            }
        }
        ++frame;
        return input->Paused() || !draw ? Next::Idle : Next::Frame;
    }

    ~WindowedRun() {
        if (input) input->Quit();
        game->world.Services().Clear<Engine::AudioDevice>(&audio);
    }
};

int RunWindow(const Options& o, const std::shared_ptr<GameState>& game, const std::string& scene, std::ostream& err) {
    if (!Engine::SdlSession::Start()) {
        err << kNoDisplayLine << "\n";
        return kExitNoDisplay;
    }

    auto run = std::make_shared<WindowedRun>();
    run->game = game;
    std::string error;
    Engine::SdlWindow::Settings settings;
    std::optional<WindowSize::Size> usable;
    if (auto area = Engine::SdlWindow::UsableScreenArea()) usable = WindowSize::Size{int(area->x), int(area->y)};
    std::optional<WindowSize::Size> asked;
    if (o.sizeGiven) asked = WindowSize::Size{o.width, o.height};
    std::optional<WindowSize::Size> remembered;
    if (Engine::SdlWindow::SizedByThePlayer()) remembered = WindowSize::Remembered();
    const WindowSize::Size size = WindowSize::Choose(asked, remembered, usable);
    settings.width = size.width;
    settings.height = size.height;
    if (!run->window.Open(settings, error)) {
        err << "Cannot start: " << error << "\n";
        run.reset();
        Engine::SdlSession::Stop();
        return kExitFailure;
    }
    run->renderer = std::make_unique<Engine::SdlRenderer>(run->window.Renderer());
    run->input = std::make_unique<Engine::SdlInput>(game->world);
    // SDL can take a tenth of a second to find (or not find) a sound
    // device: that happens on a thread of its own while the first frame is
    // made, and what the frame plays starts once the output is open.
    run->audio.BeginOpening();
    game->world.Services().Set<Engine::AudioDevice>(&run->audio);
    run->SyncScreen();
    game->world.Scenes().LoadImmediate(scene);

    run->limit = o.FrameLimit();
    run->last = Engine::SdlSession::Seconds();
    run->err = &err;
    // False in the browser: its frames go on after this returns.
    if (!Engine::SdlFrameLoop::Run([run] { return run->Frame(); })) return 0;
    const int status = run->status;
    run.reset();
    Engine::SdlSession::Stop();
    return status;
}

}  // namespace

int Run(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << Options::HelpText();
        return 0;
    }
    if (!o.Windowless() && !DisplayAvailable()) {
        err << kNoDisplayLine << "\n";
        return kExitNoDisplay;
    }
    std::optional<InputReplay> replay;
    if (!o.replay.empty()) {
        std::string error;
        replay = InputReplay::Load(o.replay, error);
        if (!replay) {
            err << "--replay: " << error << "\n";
            return kExitUsage;
        }
    }
    ApplyGlobalOptions(o);
    ScratchDataFolder scratch(o);
    Engine::DataFolder::ForgetWriteOutcomes();  // this run's writes only
    if (!o.lang.empty() && !IsGameLanguage(Engine::Device::Language()))
        err << "--lang " << o.lang << ": not one of the game's languages (en, ro, es); the quiz plays in English\n";

    auto game = std::make_shared<GameState>();
    game->replay = std::move(replay);
    Engine::World& world = game->world;
    SceneOptions sceneOptions;
    sceneOptions.advertsAvailable = o.advertsAvailable;
    sceneOptions.questionsUrl = o.questionsUrl;
    RegisterScenes(world, sceneOptions);
    // The scenes past the hub read the games' content, which the browser
    // build fetches after the hub's first frame; the catalogue comes with it.
    world.Scenes().SetLoadGate([](const std::string&) { return !Engine::ContentFolder::Pending("word/catalogue.json"); });
    const std::string scene = o.scene.empty() ? kDefaultScene : o.scene;
    if (!world.Scenes().HasScene(scene)) {
        err << "Unknown scene '" << scene << "' (see --help)\n";
        return kExitUsage;
    }
    const InputReplay* events = game->replay ? &*game->replay : nullptr;
    if (!o.Windowless()) return RunWindow(o, game, scene, err);
    int status = RunWindowless(o, world, scene, events, out, err);
    game.reset();  // the scene's last writes happen as its world goes
    // Nobody can be told on screen in a windowless run: a save that did not reach the disk fails it.
    if (ReportFailedSaves(err) && status == 0) status = kExitFailure;
    return status;
}

int Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<Options> options = Options::Parse(args, error);
    if (!options) {
        std::cerr << error << "\n";
        return kExitUsage;
    }
    return Run(*options, std::cout, std::cerr);
}

}  // namespace Lexiweave::App
