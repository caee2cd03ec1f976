#pragma once
// Where a rectangle sits in its parent, as one value: its anchors, pivot,
// anchored position and size delta (see RectTransform). A screen keeps one
// per orientation and puts the one that fits on its objects.

#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"

namespace Engine {

class RectTransform;

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 sizeDelta{100, 100};

    // `size` centred `at` from the parent's centre.
    static Placement Centered(Vec2 size, Vec2 at = {});
    // Anchored as a scene file says: an axis whose two anchors meet keeps
    // `size` and sits `at` from that point (its edge at an edge, its centre
    // at a point inside), pulled in by the margin of the edge it is anchored to; an axis whose anchors differ stretches between
    // them, inset by the margins (left/right, bottom/top), moved by `at`.
    static Placement Anchored(Vec2 anchorMin, Vec2 anchorMax, const RectOffset& margins, Vec2 size, Vec2 at = {});
    // Where `transform` sits now.
    static Placement Of(const RectTransform& transform);

    void ApplyTo(RectTransform& transform) const;
    bool operator==(const Placement&) const = default;
};

}  // namespace Engine
