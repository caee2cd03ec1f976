/*
 * Lines children up along one axis and fits each of them separately on the other.
 * CalculateLayoutInput adds up or takes the largest of the child sizes, and SetLayout reads those
 * totals back to share out the real space, so it must run after it for the same axis. Both get
 * their figures from GetChildSizes and have to agree on them, or the children would not fill the
 * space measured for them.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(SceneObject& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = CurrentSize(child, axis);
        flexible = 0;
    }
    // Without size control this widens just the child's cell; the child keeps its current size and
    // is aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    const float pad = padding.Along(axis);
    // In a vertical group axis 0 is across and axis 1 along; in a horizontal group it is the
    // reverse.
    const bool acrossChildren = vertical_ != (axis == 1);  // the axis the children are not lined up on
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    for (SceneObject* child : Children()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (acrossChildren) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, so the last one is taken off. Sizes 30 and 50
    // with padding 20 and spacing 10 total 110. An empty group added none and stays at its
    // padding.
    if (!acrossChildren && !Children().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = axis == 0 ? Transform().Width() : Transform().Height();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool acrossChildren = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);

    if (acrossChildren) {
        float inner = size - padding.Along(axis);
        for (SceneObject* child : Children()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With 80 inside, a minimum of 20 and a preferred size of 50, the child gets 50, or 80
            // when flexible. The minimum wins even if it overflows the container.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // A child 50 wide in a cell of 80, centred at alignment 0.5, moves in by 15.
                float offsetInCell = (required - CurrentSize(*child, axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = padding.Start(axis);
    float perFlexible = 0;
    float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is aligned instead. Otherwise 60 spare
        // over a flexible total of 3 gives 20 per unit.
        if (FlexibleSize(axis) == 0)
            position = GetStartOffset(axis, PreferredSize(axis) - padding.Along(axis));
        else
            perFlexible = surplus / FlexibleSize(axis);
    }
    float minToPreferred = 0;
    // The test avoids dividing by zero. A container of 150 between minimum 100 and preferred 200
    // gives 0.5, so each child sits halfway between its own two sizes.
    if (MinSize(axis) != PreferredSize(axis))
        minToPreferred = Clamp01((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)));

    for (SceneObject* child : Children()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minToPreferred) + flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float offsetInCell = (childSize - CurrentSize(*child, axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children stay evenly
        // spread.
        position += childSize + spacing;
    }
}

}  // namespace Engine
