#pragma once
// Keeps its object to the part of a root canvas that the screen leaves clear
// (World::SafeAreaInsets: notches, rounded corners, system bars): the object
// is stretched over its parent, the root canvas, less those insets turned
// into canvas units. Top bars and bottom controls anchored to its edges stay
// where a player can see and reach them, while backgrounds outside it still
// reach the screen's edges. The layout pass places it again whenever the
// screen's size or insets change.

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"

namespace Engine {

class SafeArea : public Component {
public:
    SafeArea() = default;
    SafeArea(const SafeArea& other) : Component(other) {}
    std::string_view TypeName() const override { return "SafeArea"; }

    // Sets the object's offsets from the insets and its canvas's scale.
    void UpdatePlacement();

protected:
    void OnEnable() override;
    void OnDisable() override { listed_.Leave(); }

private:
    ComponentListEntry<SafeArea> listed_;
};

}  // namespace Engine
