#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing`
// apart. Along the other axis each child fills the inner size (clamped to
// its minimum and, unless flexible, its preferred size) and is aligned by
// childAlignment.
//
// With childControlWidth/Height the group sets the children's sizes from
// their layout sizes: minimum when the container is at its minimum,
// preferred at its preferred size, in between proportionally, and any space
// beyond the preferred total shared out by flexible size.
// childForceExpand treats every child as flexible (at least 1); without size
// control that spreads the children's cells without resizing them.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetSpacing(float value) { SetLayoutSetting(spacing, value); }
    void SetChildControlSize(bool width, bool height) {
        SetLayoutSetting(childControlWidth, width);
        SetLayoutSetting(childControlHeight, height);
    }
    void SetChildForceExpand(bool width, bool height) {
        SetLayoutSetting(childForceExpandWidth, width);
        SetLayoutSetting(childForceExpandHeight, height);
    }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void GetChildSizes(SceneObject& child, int axis, float& min, float& preferred, float& flexible) const;
    bool vertical_;
};

}  // namespace Engine
