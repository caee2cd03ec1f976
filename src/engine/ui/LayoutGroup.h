#pragma once
// Base of the containers that size and place their children: padding, the
// alignment of the children's block inside the container, and the sizes the
// group reports to its own parent (from its last calculation).
//
// Children are laid out from the container's top-left: a placed child gets
// anchors on its parent's left edge (x) and top edge (y) so its anchored
// position reads as an offset from that corner. Inactive children and
// children with LayoutElement::ignoreLayout are left alone.

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace Engine {

class SceneObject;

class LayoutGroup : public LayoutController {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : LayoutController(other), padding(other.padding), childAlignment(other.childAlignment) {}

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    void SetPadding(const RectOffset& value) { SetLayoutSetting(padding, value); }
    void SetChildAlignment(TextAnchor value) { SetLayoutSetting(childAlignment, value); }

    float MinSize(int axis) const { return min_[axis]; }
    float PreferredSize(int axis) const { return preferred_[axis]; }
    float FlexibleSize(int axis) const { return flexible_[axis]; }

protected:
    // The children that take part, in order (refreshed by CollectChildren).
    const std::vector<SceneObject*>& Children() const { return children_; }
    void CollectChildren();
    void SetLayoutInput(int axis, float min, float preferred, float flexible);
    // Fraction along the axis at which the children's block sits: 0, 0.5 or 1
    // (for y, 0 is the top).
    float AlignmentOnAxis(int axis) const;
    // Offset from the left or top edge of a block of `requiredSpace` (padding excluded).
    float GetStartOffset(int axis, float requiredSpace) const;
    static void SetChildAlongAxis(SceneObject& child, int axis, float position, float size);
    // Places the child without changing its size.
    static void SetChildAlongAxis(SceneObject& child, int axis, float position);
    static float CurrentSize(const SceneObject& child, int axis);

private:
    std::vector<SceneObject*> children_;
    float min_[2] = {0, 0};
    float preferred_[2] = {0, 0};
    float flexible_[2] = {0, 0};
};

}  // namespace Engine
