#pragma once
// A text file shipped with the game, named by its path below the content
// folder ("word/levels/a.json"). A plain value: copying it copies the name,
// and nothing is read until Read(). On Android files are opened through
// SDL_RWops, which reads the packaged assets.
//
// An empty path means "no asset": Exists() is false and Read() answers
// nullopt without a log line. A path that would leave the content folder is
// refused with a warning.

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

class TextAsset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool IsEmpty() const { return path_.empty(); }

    bool Exists() const;
    // The whole file as UTF-8 text; nullopt (with a warning) when it is
    // missing, unreadable, not a regular file or larger than `maxBytes`.
    // Never blocks on a FIFO or a device. Each kind of content passes the
    // size it needs (a level file is small, the word list is not).
    std::optional<std::string> Read(std::size_t maxBytes = kDefaultMaxBytes) const;

    static constexpr std::size_t kDefaultMaxBytes = std::size_t(16) << 20;

    bool operator==(const TextAsset&) const = default;

private:
    std::string path_;
};

}  // namespace Engine
