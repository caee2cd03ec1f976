#include "engine/ui/Placement.h"

#include "engine/core/RectTransform.h"

namespace Engine {

Placement Placement::Centered(Vec2 size, Vec2 at) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size}; }

Placement Placement::Anchored(Vec2 anchorMin, Vec2 anchorMax, const RectOffset& margins, Vec2 size, Vec2 at) {
    Placement p{anchorMin, anchorMax, {0.5f, 0.5f}, {}, {}};
    // Per axis: the low edge's margin (left, bottom) and the high edge's (right, top).
    const float low[2] = {margins.left, margins.bottom};
    const float high[2] = {margins.right, margins.top};
    for (int axis = 0; axis < 2; ++axis) {
        const float a = axis ? anchorMin.y : anchorMin.x, b = axis ? anchorMax.y : anchorMax.x;
        const float offset = axis ? at.y : at.x, length = axis ? size.y : size.x;
        float& pivot = axis ? p.pivot.y : p.pivot.x;
        float& delta = axis ? p.sizeDelta.y : p.sizeDelta.x;
        float& position = axis ? p.position.y : p.position.x;
        if (a == b) {
            // At an edge the node's own edge sits at its anchor; at a point inside, its centre.
            pivot = a == 0 || a == 1 ? a : 0.5f;
            delta = length;
            position = offset + (a == 0 ? low[axis] : a == 1 ? -high[axis] : 0);
        } else {
            delta = -(low[axis] + high[axis]);
            position = offset + (low[axis] - high[axis]) / 2;
        }
    }
    return p;
}

Placement Placement::Of(const RectTransform& t) {
    return {t.AnchorMin(), t.AnchorMax(), t.Pivot(), t.AnchoredPosition(), t.SizeDelta()};
}

void Placement::ApplyTo(RectTransform& t) const { t.SetPlacement(anchorMin, anchorMax, pivot, position, sizeDelta); }

}  // namespace Engine
