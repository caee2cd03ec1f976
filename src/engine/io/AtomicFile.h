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
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // Replaces `path` with `contents`. False (with an error logged) when the
    // folder is missing or unwritable or the disk is full; then the old file,
    // if any, is untouched and no temporary file is left behind. The folder
    // itself is not created here. `error`, when given, gets the reason.
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string* error = nullptr);
    // The same, for contents in parts (written in order, as one file).
    static bool Write(const std::filesystem::path& path, std::span<const std::string_view> parts,
                      std::string* error = nullptr);

    // The whole file; nullopt when it does not exist (quietly), or, with an
    // error logged, when it is not a regular file, is larger than
    // kMaxDataFileBytes or cannot be read. Never blocks (see FileRead).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames `path` (a file, pipe or device, never a folder) to
    // `<path>.corrupt`, after the copies kept before it have aged one step
    // (.corrupt to .corrupt.1, … up to .corrupt.4, the oldest, which the one
    // before it replaces), and logs a warning naming both and `reason`.
    // False when there is nothing to move or the rename fails (logged as an error).
    static bool MoveAside(const std::filesystem::path& path, std::string_view reason = "cannot be parsed");

    // Keeps `contents` (what `path` holds before it is replaced on purpose)
    // as the newest copy "<path><suffix>", after the copies kept before it
    // under that suffix have aged one step as MoveAside's do. False (logged)
    // when the copy could not be written.
    static bool KeepCopy(const std::filesystem::path& path, std::string_view contents, std::string_view suffix);

    // How many copies of one file are kept under each suffix.
    static constexpr int kKeptCorruptCopies = 5;
    static constexpr const char* kCorruptSuffix = ".corrupt";
    // The kept copy of the given age: 0 is "<path><suffix>" (the newest), then "<path><suffix>.1", …
    static std::filesystem::path KeptPath(const std::filesystem::path& path, std::string_view suffix, int age = 0);
    static std::filesystem::path CorruptPath(const std::filesystem::path& path, int age = 0) {
        return KeptPath(path, kCorruptSuffix, age);
    }

    // Called after every change this class (or DataFolder's Delete) has
    // made durable on disk, on the thread that made it. The browser build
    // copies its in-memory files to the browser's storage there; the
    // desktop sets none.
    static void SetCommitHook(void (*hook)());
    static void Committed();
};

}  // namespace Engine
