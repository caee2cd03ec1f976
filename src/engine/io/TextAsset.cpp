/*
 * Finds and reads text files below the content folder, with one path through SDL for Android and
 * one through the file system elsewhere. Exists() and Read() both turn the stored name into a full
 * path with ContentFolder::Resolve and stop if it gives none. Both ways of reading apply the
 * caller's byte cap, and a failed read is logged under the relative name.
 */
#include "engine/io/TextAsset.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/FileRead.h"

namespace Engine {
namespace {

#ifdef __ANDROID__
// Packaged assets open through SDL_RWops. A folder of that name is not an
// asset, though stdio would happily open it.
SDL_RWops* Open(const std::filesystem::path& full) {
    std::error_code ec;
    // The error_code form does not throw: a path that is not on disk just gives false, and SDL
    // then tries to open it.
    if (std::filesystem::is_directory(full, ec)) return nullptr;
    return SDL_RWFromFile(full.c_str(), "rb");
}
#endif

}  // namespace

bool TextAsset::Exists() const {
    if (path_.empty()) return false;
    auto full = ContentFolder::Resolve(path_);
    if (!full) return false;
#ifdef __ANDROID__
    SDL_RWops* file = Open(*full);
    if (!file) return false;
    SDL_RWclose(file);
    return true;
#else
    // Looked at, not opened: opening a FIFO would wait for a writer.
    std::error_code ec;
    // With ec, a missing or unreachable file answers false instead of throwing.
    return std::filesystem::is_regular_file(*full, ec);
#endif
}

std::optional<std::string> TextAsset::Read(std::size_t maxBytes) const {
    if (path_.empty()) return std::nullopt;
    auto full = ContentFolder::Resolve(path_);
    if (!full) return std::nullopt;  // refused, and said so
#ifdef __ANDROID__
    SDL_RWops* file = Open(*full);
    if (!file) {
        Log::Warning("[TextAsset] Cannot open " + path_);
        return std::nullopt;
    }
    std::string text;
    Sint64 size = SDL_RWsize(file);
    // SDL reports an unknown size as a negative number. Testing for size > 0 keeps that from being
    // cast to a huge size_t; the cap is then enforced in the loop.
    if (size > 0 && std::size_t(size) > maxBytes) {
        SDL_RWclose(file);
        Log::Warning("[TextAsset] Cannot read " + path_ + ": it is larger than " + std::to_string(maxBytes >> 10) + " KiB");
        return std::nullopt;
    }
    if (size > 0) text.reserve(static_cast<size_t>(size));
    char buffer[16384];
    while (size_t n = SDL_RWread(file, buffer, 1, sizeof buffer)) {
        // Checked before appending, so text never exceeds the cap. With a cap of 20000, a first
        // block of 16384 fits and a further 4000 bytes are refused; exactly 20000 bytes pass.
        if (text.size() + n > maxBytes) {
            SDL_RWclose(file);
            Log::Warning("[TextAsset] Cannot read " + path_ + ": it is larger than " + std::to_string(maxBytes >> 10) + " KiB");
            return std::nullopt;
        }
        text.append(buffer, n);
    }
    SDL_RWclose(file);
    return text;
#else
    FileRead read = ReadRegularFile(*full, maxBytes);
    if (read.Ok()) return std::move(read.text);
    // NotFound carries no error text, so it gets its own message. TooLarge is worded here in KiB
    // because read.error counts in MiB, and a 65536-byte cap would show there as 0 MiB instead of
    // 64 KiB.
    if (read.status == FileRead::Status::NotFound)
        Log::Warning("[TextAsset] Cannot open " + path_);
    else if (read.status == FileRead::Status::TooLarge)
        Log::Warning("[TextAsset] Cannot read " + path_ + ": it is larger than " + std::to_string(maxBytes >> 10) + " KiB");
    else
        Log::Warning("[TextAsset] Cannot read " + path_ + ": " + read.error);
    return std::nullopt;
#endif
}

}  // namespace Engine
