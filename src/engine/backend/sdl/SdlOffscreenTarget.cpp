/*
 * Pairs one surface with a software renderer that draws straight into its pixels, so a finished
 * picture can be read by PixelAt or written by SavePng without a copy step. Create has to succeed
 * before anything can be drawn, and it refuses to run again once it has made a surface. Failures
 * come back as false with a message, not as exceptions from SDL.
 */
#include "engine/backend/sdl/SdlOffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace Engine {

SdlOffscreenTarget::~SdlOffscreenTarget() {
    // The renderer goes first because it draws into the surface's memory.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SdlOffscreenTarget::Create(int width, int height, std::string& error) {
    if (renderer_ || surface_) {
        error = "the target was already made";
        return false;
    }
    if (width <= 0 || height <= 0) {
        error = "the picture needs a positive size";
        return false;
    }
    // RGBA32 fixes the bytes in memory as R, G, B, A on any endianness, which PixelAt relies on.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error = std::string("could not make a ") + std::to_string(width) + "x" + std::to_string(height) +
                " picture: " + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error = std::string("could not make a software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

Vec2 SdlOffscreenTarget::Size() const {
    return surface_ ? Vec2{float(surface_->w), float(surface_->h)} : Vec2{};
}

uint32_t SdlOffscreenTarget::PixelAt(int x, int y) const {
    // Outside the picture the answer is 0, the same as a fully transparent black pixel.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows lie pitch bytes apart, which may be more than width * 4: with a pitch of 48, pixel (2,
    // 1) starts at byte 56.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch) + size_t(x) * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool SdlOffscreenTarget::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = "nothing has been drawn";
        return false;
    }
    // Written beside the target and renamed over it, so a failed run never
    // leaves a half-written picture where the old one was.
    std::string temporary = path + ".partial";
    if (IMG_SavePNG(surface_, temporary.c_str()) != 0) {
        error = "could not write " + path + ": " + IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "could not write " + path + ": " + ec.message();
        // The message is built before this call, which reuses ec and would overwrite the reason
        // the rename failed.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace Engine
