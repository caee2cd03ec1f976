/*
 * Finds the time by trying three sources in order: the current world's clock, the program-wide
 * function, then the system clock. An empty function counts as unset, so the next source is tried.
 */
#include "engine/core/Clock.h"

#include <chrono>

#include "engine/core/World.h"

namespace Engine {
namespace {
std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}

// A world's own clock, kept in its services.
struct WorldClock {
    std::function<double()> now;
};
}  // namespace

double Clock::NowMilliseconds() {
    if (World* world = World::CurrentOrNull())
        if (WorldClock* clock = world->Services().FindKept<WorldClock>(); clock && clock->now) return clock->now();
    if (Source()) return Source()();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void Clock::SetSource(std::function<double()> source) { Source() = std::move(source); }

void Clock::SetSource(World& world, std::function<double()> source) {
    world.Services().Keep<WorldClock>().now = std::move(source);
}

ManualClock::ManualClock(double startMilliseconds) : now_(startMilliseconds) {
    // The function reads now_ through this, so the object must outlive its use as the source; the
    // destructor clears it.
    Clock::SetSource([this] { return now_; });
}

ManualClock::~ManualClock() { Clock::SetSource(nullptr); }

}  // namespace Engine
