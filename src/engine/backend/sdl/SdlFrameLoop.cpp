#include "engine/backend/sdl/SdlFrameLoop.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/backend/web/WebStorage.h"
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

void RunFrame(void* user) {
    auto& frame = *static_cast<std::function<SdlFrameLoop::Next()>*>(user);
    static bool first = true;
    double start = emscripten_get_now();
    SdlFrameLoop::Next next = frame();
    // The page hides its progress bar on the first frame; a page that
    // measures frames (./bench --web) keeps an array of their times.
    EM_ASM({
        if ($0 && Module.lxOnFirstFrame) Module.lxOnFirstFrame();
        if (Module.lxFrameTimes) Module.lxFrameTimes.push($1);
    }, first, emscripten_get_now() - start);
    first = false;
    // The page is going away (or the game asked to quit, which a page
    // cannot do): no more frames. What the run holds is left as it is: the
    // page ends with it, and tearing the game down here would wait on its
    // threads from the page's thread, which must never wait.
    if (next == SdlFrameLoop::Next::Stop) emscripten_cancel_main_loop();
}

void BrowserFrame(void* user) {
    if (!WebStorage::Syncing()) RunFrame(user);
}

// A hidden page gets no animation frames, so the frame that would see SDL's
// "hidden" event (and pause the game, which saves it) runs here at once:
// the player may never come back to the page.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    if (event->hidden) RunFrame(user);
    return EM_FALSE;
}

}  // namespace

bool SdlFrameLoop::Run(std::function<Next()> frame) {
    static std::function<Next()> current;
    current = std::move(frame);
    WebStorage::Start();
    // After SDL's own handler (registered with the window), so the event is queued.
    emscripten_set_visibilitychange_callback(&current, EM_FALSE, OnVisibilityChange);
    // 0 frames per second: the browser's animation frames pace the loop
    // (and stop it while the page is hidden). No simulated endless loop:
    // that would unwind the caller's stack through its destructors.
    emscripten_set_main_loop_arg(BrowserFrame, &current, 0, 0);
    return false;
}

#else

bool SdlFrameLoop::Run(std::function<Next()> frame) {
    for (;;) {
        Next next = frame();
        if (next == Next::Stop) return true;
        // A hidden window gets no vsync to pace it; do not spin.
        if (next == Next::Idle) SDL_Delay(16);
    }
}

#endif

}  // namespace Engine
