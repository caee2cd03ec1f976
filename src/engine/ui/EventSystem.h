#pragma once
// Turns the frame's pointer and key input into UI events (run by UIRuntime
// before the frame's updates).
//
// Pointers: a press hit-tests the graphics from the top down in drawing
// order and sends pointer-down to the hit object's handler; the drag handler
// and the click handler are chosen at the press too. Every move of the
// pressed pointer is a drag to that handler, even outside it; the release
// sends pointer-up to the pressed object and a click when it lands on the
// same click handler (the pressed object or a child of it). The mouse is
// pointer 0 and touches count from 1; with multi-touch off only the first
// touch down counts until it lifts.
//
// Selection: one selected object at a time. A press on an interactable
// Selectable selects it, a press elsewhere clears the selection; the arrow
// keys (or a game-pad's stick, mapped to them) move it to the nearest
// interactable Selectable in that direction, again and again while held
// (from nothing, to firstSelectedGameObject), and Submit presses it. From
// the first navigation key until the next press of a pointer the selected
// object wears a focus ring (FocusRing), so the player can see it.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class World;
class SceneObject;
class Graphic;
struct PointerEvent;

class EventSystem {
public:
    explicit EventSystem(World& world);

    // The event system of the current world's UIRuntime, or null.
    static EventSystem* Current();

    Handle<SceneObject> firstSelectedGameObject;
    // Distance in pixels a pressed pointer moves before the drag begins.
    float dragThreshold = 0;
    // A held arrow key moves the selection again after this delay, then at this rate (real seconds).
    float repeatDelay = 0.5f;
    float repeatInterval = 0.1f;
    bool sendNavigationEvents = true;

    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (null: none).
    void SetSelectedGameObject(SceneObject* object);

    // The object of the top-most graphic that takes touches at a screen point, or null.
    SceneObject* Raycast(Vec2 screenPosition) const;
    // A pointer (any, when -1) is down or hovering over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of input (called by UIRuntime).
    void Process();
    // Whether the selection is shown: the keys or a game pad steer it.
    bool FocusVisible() const { return focusVisible_; }
    const FocusRing& GetFocusRing() const { return focusRing_; }

private:
    struct PointerState {
        int id = 0;
        bool pressed = false;
        PointerEventData data;
        Handle<SceneObject> clickTarget;
        Handle<SceneObject> hover;  // object that received pointer-enter
        bool hoverPending = false;  // moved: look up what is under it at the end of the events
    };
    PointerState& State(int pointerId);
    void ProcessPointer(const PointerEvent& e);
    void Press(PointerState& s);
    void Move(PointerState& s);
    void Release(PointerState& s);
    void UpdateHover(PointerState& s, SceneObject* hit);
    void ProcessNavigation();

    World& world_;
    Handle<SceneObject> selected_;
    std::vector<PointerState> pointers_;
    Vec2 repeatDirection_{};  // the held direction, and when it moves the selection next
    double nextRepeat_ = 0;
    int primaryTouch_ = -1;  // with multi-touch off, the touch that counts
    bool firstFrame_ = true;
    bool selecting_ = false;  // inside SetSelectedGameObject
    bool focusVisible_ = false;
    FocusRing focusRing_;
};

}  // namespace Engine
