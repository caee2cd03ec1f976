#pragma once
// The wall clock: milliseconds since 1970-01-01 00:00 UTC with the fraction
// kept. Every wall-clock read in the game goes through here, so tests and the
// headless backend can drive it.

#include <functional>

namespace Engine {

class World;

class Clock {
public:
    // The current world's own clock when it has one, else the program's
    // (SetSource without a world), else the system clock. Main thread only.
    static double NowMilliseconds();
    // Replaces the system clock for the whole program (a test's ManualClock);
    // nullptr restores it.
    static void SetSource(std::function<double()> source);
    // Gives one world a clock of its own (a windowless run's clock, which
    // follows its frames); nullptr takes it away again.
    static void SetSource(World& world, std::function<double()> source);
};

// Test helper: a clock that only moves when told to; restores the system
// clock when it goes out of scope.
class ManualClock {
public:
    explicit ManualClock(double startMilliseconds = 1.7e12);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    void Advance(double milliseconds) { now_ += milliseconds; }
    void Set(double milliseconds) { now_ = milliseconds; }
    double Now() const { return now_; }

private:
    double now_;
};

}  // namespace Engine
