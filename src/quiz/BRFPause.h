#pragma once
// Freezes the game by setting the time scale to 0, and brings it back. The
// quiz's countdown and every wait of its routines run on scaled time, so
// nothing moves while paused. A start panel pauses as soon as it starts.

#include "engine/core/Component.h"

namespace Brainfair {

class BRFPause : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFPause"; }
    LX_CLONEABLE(BRFPause)

    // The time scale Resume goes back to.
    float prevTimeScale = 1;
    bool pauseOnStart = true;

    // Pausing while already paused keeps the scale saved before, so Resume
    // still brings the game back.
    void Pause();
    void Resume();

protected:
    void Start() override;
};

}  // namespace Brainfair
