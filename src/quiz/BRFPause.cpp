/*
 * Saves the running time scale on pausing and restores it on resuming.
 */
#include "quiz/BRFPause.h"

#include "engine/core/Time.h"

namespace Brainfair {

void BRFPause::Start() {
    if (pauseOnStart) Pause();
}

void BRFPause::Pause() {
    // From 0.5, two pauses in a row still leave 0.5 saved.
    if (Engine::Time::TimeScale() != 0) prevTimeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
}

void BRFPause::Resume() { Engine::Time::SetTimeScale(prevTimeScale); }

}  // namespace Brainfair
