#include "engine/core/Random.h"

#include <random>

namespace Engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 gen(0x5eed1234abcdULL);
    return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t v;
    do {
        v = Generator()();
    } while (v >= limit);
    return int(int64_t(minInclusive) + int64_t(v % span));
}

float Random::Value() {
    // 24 random bits give every float step in [0, 1] with equal weight.
    return float(Generator()() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
