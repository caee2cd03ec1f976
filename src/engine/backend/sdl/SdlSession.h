#pragma once
// SDL for a windowed run: Start brings up video, events and (when there are
// any) game controllers with the hints the game wants; Stop shuts SDL down.
// Between them the frame loop pumps the window's events into the input and
// reads the high-resolution clock.

namespace Engine {

class SdlInput;
class SdlRenderer;

class SdlSession {
public:
    // False when SDL's video cannot start (no display).
    static bool Start();
    static void Stop();
    // Hands every waiting event to the input; a lost render device makes
    // the renderer forget its textures, to be made again. True when the
    // window's pixels may be gone (shown again, exposed, resized, its
    // renderer reset), so the next frame must be drawn even if unchanged.
    static bool PumpEvents(SdlInput& input, SdlRenderer& renderer);
    // Seconds on SDL's high-resolution counter (its origin is arbitrary).
    static double Seconds();
};

}  // namespace Engine
