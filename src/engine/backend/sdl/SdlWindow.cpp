#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

SdlWindow::~SdlWindow() { Close(); }

bool SdlWindow::Open(const Settings& settings, std::string& error) {
    Close();
    // A phone may be held either way: every screen lays itself out for both
    // (desktops ignore this).
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if defined(__EMSCRIPTEN__)
    // The renderer draws flat triangles in order: the page's canvas needs no
    // depth or stencil buffer beside its colours (at a phone's resolution each
    // would be another ten megabytes of the browser's graphics memory).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
#endif
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        // No GPU driver (virtual machines, remote sessions): draw in software instead.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("could not create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    return true;
}

void SdlWindow::Close() {
    // The renderer belongs to the window, so it goes first; nulling both pointers makes a repeated
    // Close harmless.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

std::optional<Vec2> SdlWindow::UsableScreenArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
    return Vec2{float(area.w), float(area.h)};
}

EdgeInsets SdlWindow::SafeAreaInsets() const {
#ifdef __EMSCRIPTEN__
    // web/pre.js keeps the page's insets, in CSS pixels, in Module.lxSafeArea.
    auto css = [](int side) {
        return float(EM_ASM_DOUBLE({ var a = Module['lxSafeArea']; return a ? (+a[$0] || 0) : 0; }, side));
    };
    const float scale = PixelsPerPoint();
    return {css(0) * scale, css(1) * scale, css(2) * scale, css(3) * scale};
#else
    return {};
#endif
}

bool SdlWindow::SizedByThePlayer() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

Vec2 SdlWindow::PointSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

float SdlWindow::PixelsPerPoint() const {
    if (!window_) return 1;
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    Vec2 drawable = DrawableSize();
    // A drawable 1080 pixels wide in a 540-point window gives 2; a zero width on either side gives
    // 1.
    return points > 0 && drawable.x > 0 ? drawable.x / float(points) : 1;
}

void SdlWindow::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace Engine
