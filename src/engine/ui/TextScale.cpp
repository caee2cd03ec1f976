/*
 * Keeps one text factor per world in its services, where Text::DrawnSize reads it; a changed
 * factor marks the layout dirty, and labels pick up their new size in PrepareForDraw.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::TextScale {
namespace {

struct Kept {
    float factor = 1;
};

}  // namespace

float Factor() {
    World* world = World::CurrentOrNull();
    if (!world) return 1;
    const Kept* kept = world->Services().FindKept<Kept>();
    return kept ? kept->factor : 1;
}

void SetFactor(float factor) {
    World* world = World::CurrentOrNull();
    if (!world) return;
    if (!std::isfinite(factor) || factor < kMin || factor > kMax) {
        Log::Warning("text scale " + std::to_string(factor) + " is outside " + std::to_string(kMin) + " … " +
                     std::to_string(kMax) + "; held to the nearer end");
        factor = std::isfinite(factor) ? std::clamp(factor, kMin, kMax) : kMin;
    }
    Kept& kept = world->Services().Keep<Kept>();
    // Setting the same factor again stops here, so repeated calls cause no new layout.
    if (kept.factor == factor) return;
    kept.factor = factor;
    world->MarkLayoutDirty();
}

}  // namespace Engine::TextScale
