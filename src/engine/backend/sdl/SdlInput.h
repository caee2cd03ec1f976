#pragma once
// Turns SDL events into the world's input and pause notifications.
//
// Pointers: the left mouse button and touches become pointer down / move / up
// in y-up screen pixels (origin bottom-left). Mouse positions arrive in
// window points and are scaled to drawable pixels; touches arrive normalised
// to the window and are scaled by the drawable size. The mouse events SDL
// makes up from touches are ignored, so a touch is never seen twice. Touch
// ids are small numbers from 1, reused as fingers lift. Raw mouse motion also
// feeds the "Mouse X" / "Mouse Y" axes.
//
// Keys: arrows → Left/Right/Up/Down; Enter, Space, keypad Enter → Submit;
// Escape and Android's back → Back; Tab; P → Pause. Game controllers: D-pad
// → arrows, A → Submit, B → Back, Start → Pause. Key repeats are dropped.
//
// Pause: the world gets SendPause(true) when the window loses focus, is
// minimised or hidden, or the app goes to the background, and
// SendPause(false) once none of those holds any more; Quit() sends
// SendPause(true) once before the world is torn down.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

class World;

class SdlInput {
public:
    explicit SdlInput(World& world) : world_(world) {}
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The drawable size in pixels and pixels per window point; set each frame before events are handled.
    void SetViewport(Vec2 drawableSize, float pixelsPerPoint);
    void Handle(const SDL_Event& event);

    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    bool Paused() const { return pauseReasons_ != 0; }
    // The app closes: tells the world once.
    void Quit();

    static constexpr int kMaxTouches = 10;

private:
    enum PauseReason : uint8_t { Unfocused = 1, Minimised = 2, Background = 4 };
    void SetPauseReason(uint8_t reason, bool on);
    // Handle's cases by kind of event.
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;
    Vec2 TouchToScreen(float x, float y) const;
    int AcquireTouchId(int64_t finger);
    int FindTouchId(int64_t finger) const;

    World& world_;
    Vec2 drawableSize_{1080, 1920};
    float pixelsPerPoint_ = 1;
    std::array<int64_t, kMaxTouches> fingers_{};
    std::array<bool, kMaxTouches> fingerInUse_{};
    std::vector<_SDL_GameController*> controllers_;
    uint8_t pauseReasons_ = 0;
    bool quitRequested_ = false;
    bool quitSent_ = false;
};

}  // namespace Engine
