#include "engine/backend/sdl/SdlFrameLoop.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/backend/web/WebStorage.h"
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

void BrowserFrame(void* user) {
    auto& frame = *static_cast<std::function<SdlFrameLoop::Next()>*>(user);
    if (WebStorage::Syncing()) return;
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

}  // namespace

bool SdlFrameLoop::Run(std::function<Next()> frame) {
    static std::function<Next()> current;
    current = std::move(frame);
    WebStorage::Start();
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
