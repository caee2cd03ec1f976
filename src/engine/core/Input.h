#pragma once
// Input state of the current frame, fed by a backend (SDL, replay, tests)
// through the Push functions and advanced once per frame by the world.
// Screen positions are in pixels with the origin at the bottom-left, y up.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class Key : uint8_t {
    None,
    Left,
    Right,
    Up,
    Down,
    Submit,  // Enter, Space, game-pad A
    Back,    // Escape, Android back, game-pad B
    Tab,
    Pause,   // P, game-pad start
    Count
};

struct PointerEvent {
    enum class Kind : uint8_t { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;   // 0 for the mouse, touch ids from 1
    Vec2 position;       // screen pixels, y up
    bool isTouch = false;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

class Input {
public:
    Input();
    void PushPointer(const PointerEvent& e) { queuedPointers_.push_back(e); }
    void PushKey(const KeyEvent& e) { queuedKeys_.push_back(e); }
    // The raw mouse moved by this many pixels (right, up).
    void PushMouseDelta(Vec2 delta) { queuedMouseDelta_ += delta; }

    // Moves queued events into the current frame (called by the world).
    void BeginFrame();

    const std::vector<PointerEvent>& PointerEvents() const { return pointers_; }
    const std::vector<KeyEvent>& KeyEvents() const { return keys_; }

    bool GetKey(Key key) const { return held_[size_t(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[size_t(key)]; }
    bool GetKeyUp(Key key) const { return released_[size_t(key)]; }
    // "Horizontal", "Vertical" (arrow keys, -1 … 1), "Mouse X", "Mouse Y" (raw
    // mouse movement this frame); 0 for an unknown axis.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    // Mouse button 0 went down this frame.
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDownThisFrame_; }
    int TouchCount() const { return touchCount_; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }
    Vec2 MousePosition() const { return mousePosition_; }

private:
    std::vector<PointerEvent> queuedPointers_, pointers_;
    std::vector<KeyEvent> queuedKeys_, keys_;
    Vec2 queuedMouseDelta_{}, mouseDelta_{};
    std::array<bool, size_t(Key::Count)> held_{}, pressed_{}, released_{};
    bool mouseDownThisFrame_ = false;
    int touchCount_ = 0;
    bool multiTouch_ = true;
    Vec2 mousePosition_{};
};

}  // namespace Engine
