#pragma once
// Overrides the sizes a layout group reads for this object. A value of −1
// leaves that size to the object's content (text, picture, nested group);
// ignoreLayout takes the object out of its parent's layout altogether.
// Changing a field does not relayout by itself: call SetLayoutDirty().

#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    std::string_view TypeName() const override { return "LayoutElement"; }
    LX_CLONEABLE(LayoutElement)

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    float Min(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }

    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
};

}  // namespace Engine
