#include "engine/backend/sdl/SdlFrameLoop.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/backend/web/WebStorage.h"
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

std::function<SdlFrameLoop::Next()> gFrame;
bool gStopped = false;  // no more frames, for good

void StopFrames() {
    gStopped = true;
    emscripten_cancel_main_loop();
}

void RunFrame() {
    static bool first = true;
    if (gStopped || !gFrame) return;
    double start = emscripten_get_now();
    SdlFrameLoop::Next next = gFrame();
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
    if (next == SdlFrameLoop::Next::Stop) StopFrames();
}

void BrowserFrame() {
    if (!WebStorage::Syncing()) RunFrame();
}

void PushEvent(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) SDL_Log("Could not queue a page event: %s", SDL_GetError());
}

}  // namespace

// What the page tells the game (web/page-life.js).
//
// lx_page_hidden(1): the page is hidden, frozen or going away; (0): it is
// back. Either reaches the game as the app going to the background or
// coming back, as on a phone. Going away runs a frame at once: a hidden
// page gets no animation frames, the player may never come back, and the
// pause is what saves everything.
extern "C" EMSCRIPTEN_KEEPALIVE void lx_page_hidden(int hidden) {
    if (gStopped || !gFrame) return;
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    PushEvent(event);
    if (hidden) RunFrame();
}

// The browser's back button: the game's back key, pressed and released.
extern "C" EMSCRIPTEN_KEEPALIVE void lx_back_key() {
    if (gStopped || !gFrame) return;
    SDL_Event event{};
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    PushEvent(event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    PushEvent(event);
}

// Another tab takes the game over: this one pauses (which saves
// everything) and then draws and writes nothing more. The page waits for
// lx_storage_busy() to answer 0 before it lets the other tab start.
extern "C" EMSCRIPTEN_KEEPALIVE void lx_hand_over() {
    lx_page_hidden(1);
    if (!gStopped) StopFrames();
}

bool SdlFrameLoop::Run(std::function<Next()> frame) {
    gFrame = std::move(frame);
    WebStorage::Start();
    // 0 frames per second: the browser's animation frames pace the loop
    // (and stop it while the page is hidden). No simulated endless loop:
    // that would unwind the caller's stack through its destructors.
    emscripten_set_main_loop(BrowserFrame, 0, 0);
    return false;
}

#else

bool SdlFrameLoop::Run(std::function<Next()> frame) {
    for (;;) {
        Next next = frame();
        if (next == Next::Stop) return true;
        // A hidden window gets no vsync to pace it, and a frame that drew
        // nothing presents nothing to wait for: rest until an event comes or
        // a frame's time has passed, without taking the event.
        if (next == Next::Idle) SDL_WaitEventTimeout(nullptr, 16);
    }
}

#endif

}  // namespace Engine
