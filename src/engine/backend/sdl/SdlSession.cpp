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

void SdlSession::PumpEvents(SdlInput& input, SdlRenderer& renderer) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) renderer.ForgetTextures();
        input.Handle(event);
    }
}

double SdlSession::Seconds() {
    static const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    return double(SDL_GetPerformanceCounter()) / ticksPerSecond;
}

}  // namespace Engine
