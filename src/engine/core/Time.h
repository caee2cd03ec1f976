#pragma once
// Frame time of the running world. Scaled time stops when the time scale is 0;
// unscaled time always runs.

#include <cstdint>

namespace Engine {

struct TimeState {
    float deltaTime = 0;           // scaled seconds of this frame
    float unscaledDeltaTime = 0;   // real seconds of this frame
    double time = 0;               // scaled seconds since the world started
    double unscaledTime = 0;       // real seconds since the world started
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // length of one fixed step, scaled seconds
    double fixedAccumulator = 0;
    uint64_t fixedStepCount = 0;   // fixed steps taken so far
    uint64_t frameCount = 0;       // frames stepped so far
};

// Static access to the current world's time, for components.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double Now();          // scaled
    static double UnscaledNow();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static uint64_t FrameCount();
};

}  // namespace Engine
