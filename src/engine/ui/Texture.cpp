#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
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

std::uint32_t BigEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

// The width and height a PNG or JPEG file declares, read from its header
// without decoding it; false for any other file (or a header cut short).
bool DeclaredSize(SDL_RWops* file, std::uint32_t& width, std::uint32_t& height) {
    unsigned char header[24];
    if (SDL_RWread(file, header, 1, sizeof header) != sizeof header) return false;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header, kPng, 8) == 0) {
        // The first chunk is IHDR: width and height, four bytes each.
        if (std::memcmp(header + 12, "IHDR", 4) != 0) return false;
        width = BigEndian(header + 16, 4);
        height = BigEndian(header + 20, 4);
        return true;
    }
    if (header[0] != 0xFF || header[1] != 0xD8) return false;
    // JPEG: walk the segments to the first start-of-frame marker.
    Sint64 at = 2;
    for (int segments = 0; segments < 4096; ++segments) {
        unsigned char marker[9];
        if (SDL_RWseek(file, at, RW_SEEK_SET) < 0 || SDL_RWread(file, marker, 1, 4) != 4 || marker[0] != 0xFF)
            return false;
        const unsigned char type = marker[1];
        const std::uint32_t length = BigEndian(marker + 2, 2);
        const bool startOfFrame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (startOfFrame) {
            if (SDL_RWread(file, marker + 4, 1, 5) != 5) return false;
            height = BigEndian(marker + 5, 2);
            width = BigEndian(marker + 7, 2);
            return true;
        }
        if (length < 2) return false;
        at += 2 + Sint64(length);
    }
    return false;
}

// The picture file at `contentPath`, opened for reading, or null with the reason in `why`.
SDL_RWops* OpenPicture(const std::string& contentPath, std::string& why) {
    if (!RelativePath::StaysInside(contentPath)) {
        why = "it must be a path inside the content folder";
        return nullptr;
    }
    auto full = ContentFolder::Resolve(contentPath);
    if (!full) {
        why = "it must be a path inside the content folder";
        return nullptr;
    }
#ifndef __ANDROID__
    // Looked at first: opening a FIFO would wait for a writer, and a folder opens as an empty file.
    std::error_code ec;
    if (std::filesystem::exists(*full, ec) && !std::filesystem::is_regular_file(*full, ec)) {
        why = "it is not a regular file";
        return nullptr;
    }
#endif
    // Through SDL_RWops, so packaged assets open the same way as files.
    SDL_RWops* file = SDL_RWFromFile(full->string().c_str(), "rb");
    if (!file) why = "no such file";
    return file;
}

// Decoding allocates what the header declares (a 48 KB file can declare
// 20000 x 20000 pixels, 1.6 GB), so the declared size is checked first.
bool DeclaredSizeIsAllowed(SDL_RWops* file, std::string& why) {
    std::uint32_t width = 0, height = 0;
    if (!DeclaredSize(file, width, height)) {
        why = "not a PNG or JPEG picture";
        return false;
    }
    if (width > ImageResources::kMaxSide || height > ImageResources::kMaxSide ||
        std::uint64_t(width) * height > ImageResources::kMaxPixels) {
        why = "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
              std::to_string(ImageResources::kMaxSide) + " a side or " +
              std::to_string(ImageResources::kMaxPixels >> 20) + " megapixels";
        return false;
    }
    return true;
}

// The decoded picture's pixels as RGBA rows, or null with the reason in `why`; closes `file`.
std::shared_ptr<Texture> DecodePixels(SDL_RWops* file, std::string& why) {
    SDL_RWseek(file, 0, RW_SEEK_SET);
    SDL_Surface* loaded = IMG_Load_RW(file, 1);
    if (!loaded) {
        why = std::string("not a readable picture (") + IMG_GetError() + ")";
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        why = std::string("could not convert its pixels (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->Pixels().data() + size_t(y) * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    row);
    SDL_FreeSurface(rgba);
    return texture;
}

// The picture at `contentPath`, or an empty sprite with the reason in `why`.
Sprite Decode(const std::string& contentPath, std::string& why) {
    static const bool started = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)started;
    SDL_RWops* file = OpenPicture(contentPath, why);
    if (!file) return {};
    if (!DeclaredSizeIsAllowed(file, why)) {
        SDL_RWclose(file);
        return {};
    }
    std::shared_ptr<Texture> texture = DecodePixels(file, why);
    if (!texture) return {};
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
