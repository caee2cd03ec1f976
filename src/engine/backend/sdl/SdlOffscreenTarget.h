#pragma once
// A drawing target in memory: an RGBA surface with SDL's software renderer
// over it. Needs no display and no SDL video initialisation, so screenshots
// work on a build machine; the picture is written as a PNG.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class SdlOffscreenTarget {
public:
    SdlOffscreenTarget() = default;
    ~SdlOffscreenTarget();
    SdlOffscreenTarget(const SdlOffscreenTarget&) = delete;
    SdlOffscreenTarget& operator=(const SdlOffscreenTarget&) = delete;

    // A target of `width` × `height` pixels; false, with the reason in `error`, on failure.
    bool Create(int width, int height, std::string& error);
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    Vec2 Size() const;

    // The pixel at (x, y), top-left origin, as 0xRRGGBBAA (tests and checks).
    uint32_t PixelAt(int x, int y) const;
    // Writes the picture as a PNG (replacing the file); false, with the reason in `error`, on failure.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Engine
