#pragma once
// Lays its object out in the part of its root canvas that the screen leaves
// clear (World::SafeAreaInsets: notches, rounded corners, status and gesture
// bars): the object's anchors refer to the canvas less those insets, turned
// into canvas units, instead of the whole canvas. An object stretched over
// the canvas then covers the safe area alone, a bar anchored to the top edge
// sits under the status bar, and one anchored to the bottom above the
// gesture bar, while backgrounds outside it still reach the screen's edges.
//
// The component moves the object's edges by the difference between the
// insets it placed it for and the current ones, so the object's own
// anchors, position and size stay whatever its builder (or anything later)
// set them to. Put it on a direct child of a root canvas; the layout pass
// places it again whenever the screen's size or insets change.

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace Engine {

class SafeArea : public Component {
public:
    SafeArea() = default;
    SafeArea(const SafeArea& other) : Component(other), appliedMin_(other.appliedMin_), appliedMax_(other.appliedMax_) {}
    std::string_view TypeName() const override { return "SafeArea"; }

    // Moves the object's edges for the current insets and canvas scale.
    void UpdatePlacement();
    // Moves them back to where they would be with no insets (to read or set
    // the object's own placement; UpdatePlacement insets it again).
    void Lift();

protected:
    void OnEnable() override;
    void OnDisable() override { listed_.Leave(); }

private:
    // Moves the corners to be `newMin` and `newMax` from their own places.
    void MoveEdges(Vec2 newMin, Vec2 newMax);

    ComponentListEntry<SafeArea> listed_;
    // How far the object's lower-left and upper-right corners are moved now.
    Vec2 appliedMin_{}, appliedMax_{};
};

}  // namespace Engine
