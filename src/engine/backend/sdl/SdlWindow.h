#pragma once
// The game's window: resizable, portrait by default, high-DPI aware, with a
// renderer that presents on vertical sync. The drawable size (in pixels, not
// window points) is what the world's screen size must equal; the canvas
// takes the window's shape, so a resized window is laid out again.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class SdlWindow {
public:
    struct Settings {
        std::string title = "Lexiweave";
        int width = 540;   // window points
        int height = 960;
        bool vsync = true;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window and its renderer (SDL video must be initialised).
    // False, with the reason in `error`, when either cannot be made.
    bool Open(const Settings& settings, std::string& error);
    void Close();
    // The usable area of the screen the window would open on (without task
    // bars and docks), in window points; nothing when SDL cannot tell.
    static std::optional<Vec2> UsableScreenArea();
    // The window's size in window points.
    Vec2 PointSize() const;
    // The parts of the drawable the screen covers (a phone's notch, status and
    // gesture bars), in drawable pixels: the page's env(safe-area-inset-*) in
    // the browser, none on a desktop window.
    EdgeInsets SafeAreaInsets() const;
    // Whether the window's size is the player's to choose and worth keeping:
    // false in the browser, where the page sizes the canvas.
    static bool SizedByThePlayer();
    bool IsOpen() const { return window_ != nullptr; }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Size of the drawing surface in pixels.
    Vec2 DrawableSize() const;
    // Drawable pixels per window point (2 on a typical high-DPI screen); mouse
    // positions arrive in points.
    float PixelsPerPoint() const;
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
