#pragma once
// Overrides the sizes a layout group reads for this object. A value of −1
// leaves that size to the object's content (text, picture, nested group);
// ignoreLayout takes the object out of its parent's layout altogether.
// The setters ask for a layout pass when the value changes; code that
// assigns a field directly after the object is enabled calls SetLayoutDirty().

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

    void SetIgnoreLayout(bool value) { Set(ignoreLayout, value); }
    void SetMinWidth(float value) { Set(minWidth, value); }
    void SetMinHeight(float value) { Set(minHeight, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight, value); }

    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }
};

}  // namespace Engine
