#include "engine/io/TextAsset.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"

namespace Engine {
namespace {

// Opens the asset for reading, or nullptr. A folder of that name is not an
// asset, though stdio would happily open it.
SDL_RWops* Open(const std::filesystem::path& full) {
    std::error_code ec;
    if (std::filesystem::is_directory(full, ec)) return nullptr;
    return SDL_RWFromFile(full.c_str(), "rb");
}

}  // namespace

bool TextAsset::Exists() const {
    if (path_.empty()) return false;
    auto full = ContentFolder::Resolve(path_);
    if (!full) return false;
    SDL_RWops* file = Open(*full);
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

std::optional<std::string> TextAsset::Read() const {
    if (path_.empty()) return std::nullopt;
    auto full = ContentFolder::Resolve(path_);
    if (!full) return std::nullopt;  // refused, and said so
    SDL_RWops* file = Open(*full);
    if (!file) {
        Log::Warning("[TextAsset] Cannot open " + path_);
        return std::nullopt;
    }
    std::string text;
    if (Sint64 size = SDL_RWsize(file); size > 0) text.reserve(static_cast<size_t>(size));
    char buffer[16384];
    while (size_t n = SDL_RWread(file, buffer, 1, sizeof buffer)) text.append(buffer, n);
    SDL_RWclose(file);
    return text;
}

}  // namespace Engine
