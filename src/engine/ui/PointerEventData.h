#pragma once
// What a pointer handler is told about the pointer: where it is on the
// screen (pixels, y up), how far it moved since the last event, which
// pointer it is (mouse 0, touches from 1), where it went down and which
// object took the press.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, y up
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where the pointer went down
    bool dragging = false;
    // The object that received the press (its pointer-down or click handler).
    Handle<SceneObject> pointerPress;
    // The object that receives the drag events.
    Handle<SceneObject> pointerDrag;
    // The object under the pointer (the top-most hit graphic's): at a press or
    // release where it happened, during a drag where it was at the end of the
    // previous frame's events (moves are not hit-tested one by one).
    Handle<SceneObject> pointerCurrentRaycast;
};

}  // namespace Engine
