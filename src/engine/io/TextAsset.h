#pragma once
// A text file shipped with the game, named by its path below the content
// folder ("word/levels/a.json"). A plain value: copying it copies the name,
// and nothing is read until Read(). Files are opened through SDL_RWops, so
// the same code reads packaged assets on Android.
//
// An empty path means "no asset": Exists() is false and Read() answers
// nullopt without a log line. A path that would leave the content folder is
// refused with a warning.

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
    // The whole file as UTF-8 text; nullopt when it is missing or unreadable.
    std::optional<std::string> Read() const;

    bool operator==(const TextAsset&) const = default;

private:
    std::string path_;
};

}  // namespace Engine
