#pragma once
// Pixels a graphic draws with: a picture loaded from content/ (PNG through
// SDL_image) or a font's glyph atlas. Pixels stay in memory (RGBA32) so the
// headless backend and screenshots need no display; a renderer uploads them
// lazily and re-uploads when the version changes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture {
public:
    Texture(int width, int height);  // transparent pixels
    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA, 8 bits per channel, rows from the top.
    std::vector<uint8_t>& Pixels() { return pixels_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Bumped whenever the pixels change, so renderers know to upload again.
    uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }
    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t id_;
    std::string name_;
};

// A picture with the rectangle of its texture that it shows (the whole texture by default).
struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture coordinates 0 … 1 with y down, like the pixel rows: (x, y) is the top-left.
    Rect uvRect{0, 0, 1, 1};
    std::string path;  // where it was loaded from, for logs
    Vec2 Size() const { return texture ? Vec2{float(texture->Width()) * uvRect.width, float(texture->Height()) * uvRect.height} : Vec2{}; }
    explicit operator bool() const { return bool(texture); }
    bool operator==(const Sprite& o) const { return texture == o.texture && uvRect == o.uvRect; }
};

// Image resources by path under content/ ("quiz/Images/flag.png"); loaded once and cached.
class ImageResources {
public:
    // The sprite, or an empty sprite (and a warning, once) when the file is
    // missing, unreadable or too large (below) or the path leaves the content folder ("..",
    // absolute). An empty path is no picture: an empty sprite, quietly.
    static Sprite Load(const std::string& contentPath);
    // True when a readable picture exists at that path (no warning).
    static bool Exists(const std::string& contentPath);
    static void ClearCache();

    // Pictures declaring more pixels than this are refused before decoding
    // (with the warning of a picture that cannot be loaded); only PNG and
    // JPEG files, whose headers say their size, are read.
    static constexpr std::uint32_t kMaxSide = 4096;
    static constexpr std::uint64_t kMaxPixels = std::uint64_t(16) << 20;
};

}  // namespace Engine
