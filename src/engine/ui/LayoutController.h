#pragma once
// Base of the components the layout pass drives: layout groups (which size
// and place their children) and content-size fitters (which size their own
// object). Enabled controllers are listed in their world, so the pass finds
// them without a tree walk and a frame with nothing to lay out costs nothing.
//
// The pass works one axis at a time, width first so heights can depend on
// widths (wrapped text): CalculateLayoutInput runs on the deepest
// controllers first (a group's sizes come from its children's), then
// SetLayout runs from the top down (a parent places a child before the child
// places its own children). On one object a fitter runs before a group.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"

namespace Engine {

class World;

class LayoutController : public Component {
public:
    LayoutController() = default;
    LayoutController(const LayoutController& other) : Component(other) {}
    ~LayoutController() override;

    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual void SetLayout(int axis) = 0;
    // Lower runs first among controllers on the same object.
    virtual int OrderOnObject() const { return 1; }

    // Asks for a layout pass. The setters of the settings call it; code that
    // assigns a public setting directly after the object is enabled calls it too.
    void SetLayoutDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override { SetLayoutDirty(); }
    // Sets a layout setting; a changed value asks for a layout pass.
    template <class T>
    void SetLayoutSetting(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        SetLayoutDirty();
    }

private:
    ComponentListEntry<LayoutController> listed_;
};

}  // namespace Engine
