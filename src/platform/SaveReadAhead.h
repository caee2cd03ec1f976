#pragma once
// A save file read and checked on a thread of its own before the scene that
// uses it is built (the hub reads the word game's save while it shows: a
// save of 100,000 levels is 50 MB and tens of milliseconds of checking and
// reading). One member's value is handed to a reader there too, and what it
// makes is kept for the scene's saveable. The scene's registry takes the
// result on its first read of the same file, when the file is still the one
// that was read (the same device, inode, size and change times); otherwise,
// or when the file could not be read or checked, it reads the file itself,
// as it would have without this, and says why.

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/SavedFile.h"

namespace Platform {

class SaveReadAhead {
public:
    // Reads the member's value, on the reading thread, into a value for its saveable.
    using Reader = std::function<std::any(JsonScanner& scan, const std::shared_ptr<const std::string>& text)>;

    struct Result {
        SavedFile file;      // the text and its members, checked
        std::string saveId;  // the member handed to the reader
        std::any member;     // what the reader made of it
    };

    // Starts reading `path` (a full path, resolved by the caller on the main
    // thread), unless a reading of it is already waiting. Nothing when the
    // file is not there, or in the browser.
    static void Start(const std::filesystem::path& path, std::string saveId, Reader read);
    // Whether a reading of `path` is waiting to be taken.
    static bool Waiting(const std::filesystem::path& path);
    // The reading of `path`, waited for, once: none when there is none, the
    // file changed since, or it could not be read or checked.
    static std::optional<Result> Take(const std::filesystem::path& path);
};

}  // namespace Platform
