#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/RelativePath.h"

namespace Engine {
namespace {

std::atomic<uint64_t> gNextTextureId{1};

// Pictures by content path; a path that failed to load is kept as an empty
// sprite so its warning is logged once, not every time it is asked for.
std::unordered_map<std::string, Sprite>& Cache() {
    static std::unordered_map<std::string, Sprite> cache;
    return cache;
}

// The picture at `contentPath`, or an empty sprite with the reason in `why`.
Sprite Decode(const std::string& contentPath, std::string& why) {
    static const bool started = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)started;
    if (!RelativePath::StaysInside(contentPath)) {
        why = "it must be a path inside the content folder";
        return {};
    }
    auto full = ContentFolder::Resolve(contentPath);
    if (!full) {
        why = "it must be a path inside the content folder";
        return {};
    }
    // Through SDL_RWops, so packaged assets open the same way as files.
    SDL_RWops* file = SDL_RWFromFile(full->string().c_str(), "rb");
    if (!file) {
        why = "no such file";
        return {};
    }
    SDL_Surface* loaded = IMG_Load_RW(file, 1);
    if (!loaded) {
        why = std::string("not a readable picture (") + IMG_GetError() + ")";
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        why = std::string("could not convert its pixels (") + SDL_GetError() + ")";
        return {};
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->Pixels().data() + size_t(y) * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    row);
    SDL_FreeSurface(rgba);
    texture->SetName(contentPath);
    Sprite sprite;
    sprite.texture = std::move(texture);
    sprite.path = contentPath;
    return sprite;
}

}  // namespace

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4, 0), id_(gNextTextureId++) {}

Sprite ImageResources::Load(const std::string& contentPath) {
    if (contentPath.empty()) return {};  // no picture asked for
    auto& cache = Cache();
    if (auto it = cache.find(contentPath); it != cache.end()) return it->second;
    std::string why;
    Sprite sprite = Decode(contentPath, why);
    if (!sprite) Log::Warning("[ImageResources] Cannot load picture '" + contentPath + "': " + why);
    cache.emplace(contentPath, sprite);
    return sprite;
}

bool ImageResources::Exists(const std::string& contentPath) {
    auto& cache = Cache();
    if (auto it = cache.find(contentPath); it != cache.end()) return bool(it->second);
    // Checked quietly; a picture that loads is kept for the Load that usually follows.
    if (!RelativePath::StaysInside(contentPath)) return false;
    std::string why;
    Sprite sprite = Decode(contentPath, why);
    if (!sprite) return false;
    cache.emplace(contentPath, std::move(sprite));
    return true;
}

void ImageResources::ClearCache() { Cache().clear(); }

}  // namespace Engine
