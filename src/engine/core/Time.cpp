/*
 * Answers time queries from the clock state of whichever world is current at the moment of the
 * call; the class functions require a live world, while the detail functions fall back to 0
 * without one.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace Engine {

float Time::DeltaTime() { return World::Current().Time().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().Time().unscaledDeltaTime; }
double Time::Now() { return World::Current().Time().time; }
double Time::UnscaledNow() { return World::Current().Time().unscaledTime; }
float Time::TimeScale() { return World::Current().Time().timeScale; }
// Negative scales are stored as 0, so scaled time can stop but not run backwards. World::Step
// applies the new scale from its next call.
void Time::SetTimeScale(float scale) { World::Current().Time().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return World::Current().Time().fixedDeltaTime; }
uint64_t Time::FrameCount() { return World::Current().Time().frameCount; }

namespace detail {
double CurrentScaledTime() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().time : 0;
}
double CurrentRealTime() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().unscaledTime : 0;
}
uint64_t CurrentFrame() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().frameCount : 0;
}
uint64_t CurrentFixedStep() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().fixedStepCount : 0;
}
}  // namespace detail

}  // namespace Engine
