#pragma once
// The word game's counters (coins, game points, a level's extra words, the
// jar's words, the daily run) are ints that stop at the ends of their range
// rather than wrap: a balance at the top that earns more stays at the top,
// and so does every sum and product that feeds one. What a save holds past
// the range reads as the nearest end.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Lexiweave::Counters {

constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kBottom = std::numeric_limits<int>::min();

constexpr int Clamp(int64_t value) { return int(std::clamp<int64_t>(value, kBottom, kTop)); }
// `a + b`, stopped at the range's ends.
constexpr int Add(int a, int64_t b) {
    if (b > 0 && int64_t(a) > kTop - b) return kTop;
    if (b < 0 && int64_t(a) < kBottom - b) return kBottom;
    return int(a + b);
}
// `a × b`, stopped at the range's ends.
constexpr int Times(int a, int b) { return Clamp(int64_t(a) * int64_t(b)); }

}  // namespace Lexiweave::Counters
