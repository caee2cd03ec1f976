#pragma once
// Reads a whole file as text without ever blocking on it and without
// trusting its size. The file is opened non-blocking, so a FIFO, a socket or
// a device in its place answers at once instead of stalling the frame
// loop; anything that is not a regular file is refused, and so is a file
// larger than the caller's cap (a 64 MiB save is not a save). None of this
// logs: the caller knows what the file is and says so.

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

struct FileRead {
    enum class Status {
        Ok,          // `text` holds the whole file
        NotFound,    // nothing by that name (or a folder on the way is missing)
        NotRegular,  // a FIFO, socket or device: not a file we can read as text
        TooLarge,    // a regular file beyond the cap
        Failed,      // it is there but cannot be read: permissions, an I/O error, a folder in its place
    };
    Status status = Status::NotFound;
    std::string text;
    std::string error;  // why, for NotRegular, TooLarge and Failed

    bool Ok() const { return status == Status::Ok; }
    // The file is there but holds nothing usable as text (to be treated like a file that cannot be parsed).
    bool Unusable() const { return status == Status::NotRegular || status == Status::TooLarge; }
};

// Saves, settings, the level map and replays are never anywhere near this.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t(64) << 20;

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace Engine
