#pragma once
// The app's persistent data folder, where saves and settings live.
//
// Where it is, first match wins:
//   1. SetRoot(path)  (the app's --data-dir option; tests use a TempDir)
//   2. the environment variable LEXIWEAVE_DATA_DIR
//   3. SDL's per-user folder for organisation and app "Lexiweave"
//      (internal storage on Android), which needs no SDL_Init.
// The folder is created when a file is first written into it.
//
// Files are named relative to the folder ("save.json"); a name that would
// leave it ("../x", "/etc/x") is refused with a warning. Writes are atomic
// (AtomicFile). Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/FileRead.h"

namespace Engine {

class DataFolder {
public:
    // An empty path drops the override.
    static void SetRoot(const std::filesystem::path& root);
    // The folder in effect now; empty when none can be found (then every
    // operation below fails and says so in the log).
    static std::filesystem::path Root();

    static std::string FullPath(std::string_view name);
    static bool Exists(std::string_view name);
    // The whole file, or nullopt for anything else (only not-found is quiet).
    static std::optional<std::string> ReadAllText(std::string_view name);
    // The whole file, with what stood in the way told apart: missing, not a
    // regular file or too large, or there but unreadable. Logs nothing.
    static FileRead Read(std::string_view name, std::size_t maxBytes = kMaxDataFileBytes);
    // A text longer than kMaxDataFileBytes, which Read would refuse, is not
    // written: the file there stays, and the write counts as failed.
    static bool WriteAllText(std::string_view name, std::string_view text);
    // The same, for a text in parts (written in order, as one file).
    static bool WriteAllText(std::string_view name, std::span<const std::string_view> parts);
    // True when the file is gone afterwards (including when it never existed).
    static bool Delete(std::string_view name);
    // Moves a file that cannot be parsed to "<name>.corrupt" (see AtomicFile).
    static bool MoveAside(std::string_view name, std::string_view reason = "cannot be parsed");

    // Every write's outcome is remembered per file, so the app can tell the
    // player (or a windowless run's exit status can say) that progress is not
    // reaching the disk. A store that declines to write (its file could not
    // be read and must not be written over) reports that as a failed write.
    struct WriteFailure {
        std::string name;
        std::string error;
    };
    static void NoteRefusedWrite(std::string_view name, std::string_view why);
    // The files whose latest write failed, in the order they first failed.
    static std::vector<WriteFailure> FailingWrites();
    // Grows by one with every failed or refused write.
    static std::uint64_t WriteFailureCount();
    static void ForgetWriteOutcomes();

    static constexpr const char* EnvironmentVariable = "LEXIWEAVE_DATA_DIR";
};

}  // namespace Engine
