#pragma once
// The outline round the element selected with the keys or a game pad, so a
// player who steers with them sees where they are: a light band inside a dark
// one, just outside the element's rectangle and following its corners. One of
// the two stands out against any background by at least 3:1 (the light band
// against dark ones, the dark band against light ones), whatever the
// control's own colours.
//
// The ring is one object, moved to the selected object as its last child
// (and switched off while hidden): it draws over the control and under
// whatever draws after it (a popup), moves, scales and fades with the
// control, and takes no touches and no place in a layout. The event system shows it from the first
// navigation key until the next press of a pointer.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class SceneObject;

class FocusRing {
public:
    // Reference units: 44 CSS px at 360 wide is 132, so the bands are 2 to 3 px there.
    static constexpr float kGap = 4;         // between the control's edge and the light band
    static constexpr float kLightWidth = 8;
    static constexpr float kDarkWidth = 6;
    static constexpr Color kLight{1, 1, 1, 1};
    static constexpr Color kDark{0.03f, 0.04f, 0.08f, 1};
    static constexpr const char* kName = "FocusRing";

    // Puts the ring on `selected` (null: takes it away).
    void Follow(SceneObject* selected);
    // The ring's object while it is shown, or null.
    SceneObject* Ring() const;

private:
    SceneObject& Make(SceneObject& parent);
    // Follows the corners of the control's face.
    static void FitTo(SceneObject& ring, const SceneObject& control);

    Handle<SceneObject> ring_;
};

}  // namespace Engine
