/*
 * Each polled event may drop the renderer's uploads or mark the window's pixels as lost, and then
 * goes on to the input whatever its type.
 */
#include "engine/backend/sdl/SdlSession.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"

namespace Engine {

bool SdlSession::Start() {
    // Touches arrive as finger events; the mouse is never turned into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // Controllers are a bonus: a machine without them still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return true;
}

void SdlSession::Stop() { SDL_Quit(); }

namespace {

// Window events share one type and carry their kind in event.window.event, so renderer resets are
// matched first.
bool LosesPixels(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return true;
        default: return false;
    }
}

}  // namespace

bool SdlSession::PumpEvents(SdlInput& input, SdlRenderer& renderer) {
    bool lost = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A targets reset spoils only render-target contents, so uploads are kept then.
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer.ForgetTextures();
        // One loss sticks: an exposed event followed by a mouse move still returns true.
        lost = LosesPixels(event) || lost;
        input.Handle(event);
    }
    return lost;
}

double SdlSession::Seconds() {
    // Read once, as the frequency is fixed while the system runs: at 10,000,000 ticks per second,
    // a counter of 25,000,000 gives 2.5.
    static const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    return double(SDL_GetPerformanceCounter()) / ticksPerSecond;
}

}  // namespace Engine
