#pragma once
// Runs the windowed game's frames. On the desktop this is a plain loop; in
// the browser the page owns the loop: each frame is a callback of the
// browser's animation frames, and Run returns at once while the frames go
// on, so whatever they use must be owned by the frame function.

#include <functional>

namespace Engine {

class SdlFrameLoop {
public:
    enum class Next {
        Frame,  // run the next frame at once (vsync paces it)
        Idle,   // paused, or nothing was drawn: the next frame may come late
        Stop,   // leave the loop
    };
    // Calls `frame` until it answers Stop and answers true. In the browser
    // it answers false at once and the frames follow; they also wait while
    // saved files are still being written to the browser's storage, so the
    // game goes on only once what it saved is kept.
    static bool Run(std::function<Next()> frame);
};

}  // namespace Engine
