#pragma once
// The one way the engine puts files on disk. A write goes to a temporary file
// in the same folder, is flushed to storage and then renamed over the old
// file, so a crash or a full disk leaves either the old contents or the new,
// never half of them. A file that cannot be parsed is moved aside, not
// overwritten, so the player's data survives for inspection.
//
// None of these throw: failures answer false / nullopt and are logged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // Replaces `path` with `contents`. False (with an error logged) when the
    // folder is missing or unwritable or the disk is full; then the old file,
    // if any, is untouched and no temporary file is left behind. The folder
    // itself is not created here.
    static bool Write(const std::filesystem::path& path, std::string_view contents);

    // The whole file; nullopt when it does not exist, is not a regular file
    // or cannot be read (only the last is logged).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames `path` to `<path>.corrupt`, replacing an older .corrupt file,
    // and logs a warning naming both and `reason`. False when there is
    // nothing to move or the rename fails (logged as an error).
    static bool MoveAside(const std::filesystem::path& path, std::string_view reason = "cannot be parsed");

    static std::filesystem::path CorruptPath(const std::filesystem::path& path);
};

}  // namespace Engine
