/*
 * Reads time from one replaceable function, or from the system clock while none is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace Engine {
namespace {
std::function<double()>& Source() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double Clock::NowMilliseconds() {
    if (Source()) return Source()();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void Clock::SetSource(std::function<double()> source) { Source() = std::move(source); }

ManualClock::ManualClock(double startMilliseconds) : now_(startMilliseconds) {
    // The lambda captures this object's address, so the destructor has to remove it before now_ is
    // gone.
    Clock::SetSource([this] { return now_; });
}

ManualClock::~ManualClock() { Clock::SetSource(nullptr); }

}  // namespace Engine
