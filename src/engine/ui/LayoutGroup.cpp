/*
 * Does the work layout groups share: gathers the children that take part, stores the sizes
 * reported per axis and writes positions into child transforms. The gathered list holds plain
 * pointers, so it must be collected again once children change. Offsets grow right and down from
 * the container's top-left.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::CollectChildren() {
    children_.clear();
    SceneObject& self = Owner();
    for (int i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        if (LayoutUtility::TakesPartInLayout(child)) children_.push_back(&child);
    }
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible) {
    min_[axis] = min;
    preferred_[axis] = preferred;
    flexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum counting row by row: value 5 gives column 2 (1.0) and row 1 (0.5).
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float required = requiredSpace + padding.Along(axis);
    float available = axis == 0 ? Transform().Width() : Transform().Height();
    float surplus = available - required;
    // Width 200, padding 10 and 20, block 100: surplus is 70, so a centred block starts at 10 + 35
    // = 45.
    return padding.Start(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float position, float size) {
    RectTransform& t = child.Transform();
    Vec2 anchorMin = t.AnchorMin(), anchorMax = t.AnchorMax();
    At(anchorMin, axis) = At(anchorMax, axis) = axis == 0 ? 0.f : 1.f;
    t.SetAnchors(anchorMin, anchorMax);
    Vec2 sizeDelta = t.SizeDelta();
    At(sizeDelta, axis) = size;
    t.SetSizeDelta(sizeDelta);
    Vec2 pivot = t.Pivot();
    Vec2 anchored = t.AnchoredPosition();
    // Y points up, so position 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    At(anchored, axis) = axis == 0 ? position + size * pivot.x : -position - size * (1 - pivot.y);
    t.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float position) {
    // The size is read before the anchors change.
    SetChildAlongAxis(child, axis, position, CurrentSize(child, axis));
}

float LayoutGroup::CurrentSize(const SceneObject& child, int axis) {
    Rect r = child.Transform().GetRect();
    return axis == 0 ? r.width : r.height;
}

}  // namespace Engine
