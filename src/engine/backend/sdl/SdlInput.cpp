/*
 * Turns SDL events into the world's input and pause messages. Handle sorts each event by type:
 * mouse and finger events become pointer events in drawable pixels with y pointing up, keys and
 * controller buttons become the same small set of Key values, and window or app events switch
 * pause reasons on and off. SetViewport has to be called before positions mean anything and again
 * when the drawable size changes, since both conversions read what it stored.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/World.h"

namespace Engine {
namespace {

Key KeyFor(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_KP_ENTER: return Key::Submit;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_P: return Key::Pause;
        default: return Key::None;
    }
}

Key KeyFor(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_A: return Key::Submit;
        case SDL_CONTROLLER_BUTTON_B: return Key::Back;
        case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
        default: return Key::None;
    }
}

}  // namespace

// Closes what HandleController opened and has not closed yet, so this object must go before SDL
// itself shuts down.
SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void SdlInput::SetViewport(Vec2 drawableSize, float pixelsPerPoint) {
    drawableSize_ = drawableSize;
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

// SDL counts mouse y downwards in window points. With a drawable 1200 high and 2 pixels per point,
// y = 100 becomes 1200 - 200 = 1000.
Vec2 SdlInput::MouseToScreen(int x, int y) const {
    return {float(x) * pixelsPerPoint_, drawableSize_.y - float(y) * pixelsPerPoint_};
}

// Finger positions arrive as fractions of the window, so no point scale is needed: y = 0.25 on a
// height of 1200 becomes 900.
Vec2 SdlInput::TouchToScreen(float x, float y) const {
    return {x * drawableSize_.x, (1 - y) * drawableSize_.y};
}

// Touch ids are the slot index plus one, because 0 is the mouse's pointer id and here also means
// not found.
int SdlInput::FindTouchId(int64_t finger) const {
    for (int i = 0; i < kMaxTouches; ++i)
        if (fingerInUse_[size_t(i)] && fingers_[size_t(i)] == finger) return i + 1;
    return 0;
}

int SdlInput::AcquireTouchId(int64_t finger) {
    // A finger that already holds a slot keeps its id, so a repeated down does not take a second
    // one.
    if (int id = FindTouchId(finger)) return id;
    for (int i = 0; i < kMaxTouches; ++i) {
        if (!fingerInUse_[size_t(i)]) {
            fingerInUse_[size_t(i)] = true;
            fingers_[size_t(i)] = finger;
            return i + 1;
        }
    }
    return 0;  // more fingers than we track: this one is ignored
}

// Each reason is one bit, so overlapping reasons do not cancel each other: a window that lost
// focus and was then minimised still has Unfocused set after it is restored. The world is told
// only when Paused() changes, not for each reason.
void SdlInput::SetPauseReason(uint8_t reason, bool on) {
    bool wasPaused = Paused();
    pauseReasons_ = on ? uint8_t(pauseReasons_ | reason) : uint8_t(pauseReasons_ & ~reason);
    // The bits stay up to date after Quit, but no resume may follow the last pause it sent.
    if (quitSent_) return;
    if (Paused() != wasPaused) world_.SendPause(Paused());
}

// Sends the world one final pause, whatever the pause reasons are, and does nothing on a second
// call.
void SdlInput::Quit() {
    if (quitSent_) return;
    quitSent_ = true;
    quitRequested_ = true;
    world_.SendPause(true);
}

void SdlInput::HandleMouse(const SDL_Event& e) {
    Input& input = world_.GetInput();
    if (e.type == SDL_MOUSEMOTION) {
        // SDL also reports touches as mouse events under this id; HandleFinger handles the real
        // ones, so taking these too would count each touch twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        input.PushPointer({PointerEvent::Kind::Move, 0, MouseToScreen(e.motion.x, e.motion.y), false});
        // Scaled like the position, with y negated to point up as well.
        input.PushMouseDelta({float(e.motion.xrel) * pixelsPerPoint_, -float(e.motion.yrel) * pixelsPerPoint_});
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    input.PushPointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                       MouseToScreen(e.button.x, e.button.y), false});
}

void SdlInput::HandleFinger(const SDL_Event& e) {
    Input& input = world_.GetInput();
    Vec2 at = TouchToScreen(e.tfinger.x, e.tfinger.y);
    switch (e.type) {
        case SDL_FINGERDOWN:
            if (int id = AcquireTouchId(e.tfinger.fingerId)) input.PushPointer({PointerEvent::Kind::Down, id, at, true});
            break;
        case SDL_FINGERMOTION:
            // A finger that got no slot on its way down has no id, so its moves and its release
            // are dropped too.
            if (int id = FindTouchId(e.tfinger.fingerId)) input.PushPointer({PointerEvent::Kind::Move, id, at, true});
            break;
        default:  // SDL_FINGERUP
            if (int id = FindTouchId(e.tfinger.fingerId)) {
                input.PushPointer({PointerEvent::Kind::Up, id, at, true});
                // Freed only after the Up is pushed, so the next finger down can take the same id;
                // id 1 is slot 0.
                fingerInUse_[size_t(id - 1)] = false;
            }
            break;
    }
}

void SdlInput::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
                SDL_Joystick* joystick = SDL_GameControllerGetJoystick(*it);
                // On removal, which holds the joystick's instance id, while on arrival it is a
                // device index, so the controller is found by asking each open one for its id.
                if (joystick && SDL_JoystickInstanceID(joystick) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    controllers_.erase(it);
                    // The erase has invalidated the iterator, so the loop must end here.
                    break;
                }
            }
            break;
        default: {  // a button down or up
            Key key = KeyFor(SDL_GameControllerButton(e.cbutton.button));
            if (key != Key::None) world_.GetInput().PushKey({key, e.type == SDL_CONTROLLERBUTTONDOWN});
            break;
        }
    }
}

void SdlInput::HandleWindow(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPauseReason(Unfocused, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPauseReason(Unfocused, false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetPauseReason(Minimised, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetPauseReason(Minimised, false); break;
        default: break;
    }
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quitRequested_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys make SDL send repeated downs; only the real press and release go on.
            if (e.key.repeat) break;
            Key key = KeyFor(e.key.keysym.scancode);
            if (key != Key::None) world_.GetInput().PushKey({key, e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleController(e); break;
        case SDL_WINDOWEVENT: HandleWindow(e); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPauseReason(Background, true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPauseReason(Background, false); break;
        default: break;
    }
}

}  // namespace Engine
