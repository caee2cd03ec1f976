/*
 * Collects pushed events in queues and turns them into one frame's state in BeginFrame. Held keys,
 * the touch count and the mouse position carry over between frames, while presses, releases and
 * mouse movement are rebuilt each time.
 */
#include "engine/core/Input.h"

namespace Engine {

Input::Input() {
    queuedPointers_.reserve(64);
    pointers_.reserve(64);
    queuedKeys_.reserve(16);
    keys_.reserve(16);
}

void Input::BeginFrame() {
    // Swapping reuses both buffers' storage, and events pushed later wait for the next BeginFrame.
    pointers_.swap(queuedPointers_);
    queuedPointers_.clear();
    keys_.swap(queuedKeys_);
    queuedKeys_.clear();
    mouseDelta_ = queuedMouseDelta_;
    queuedMouseDelta_ = {};
    pressed_.fill(false);
    released_.fill(false);
    mouseDownThisFrame_ = false;
    for (const KeyEvent& k : keys_) {
        size_t i = size_t(k.key);
        // A repeated down of a held key is no new press. Down and up in one frame set both pressed
        // and released, leaving held false.
        if (k.down && !held_[i]) pressed_[i] = true;
        if (!k.down && held_[i]) released_[i] = true;
        held_[i] = k.down;
    }
    for (const PointerEvent& p : pointers_) {
        if (p.pointerId == 0) mousePosition_ = p.position;
        if (p.isTouch) {
            if (p.kind == PointerEvent::Kind::Down) ++touchCount_;
            if (p.kind == PointerEvent::Kind::Up && touchCount_ > 0) --touchCount_;
        } else if (p.kind == PointerEvent::Kind::Down) {
            mouseDownThisFrame_ = true;
        }
    }
}

float Input::GetAxis(std::string_view name) const {
    // Opposite arrows held together cancel out: 1 - 1 = 0.
    if (name == "Horizontal") return float(held_[size_t(Key::Right)]) - float(held_[size_t(Key::Left)]);
    if (name == "Vertical") return float(held_[size_t(Key::Up)]) - float(held_[size_t(Key::Down)]);
    if (name == "Mouse X") return mouseDelta_.x;
    if (name == "Mouse Y") return mouseDelta_.y;
    return 0;
}

}  // namespace Engine
