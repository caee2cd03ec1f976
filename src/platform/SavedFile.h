#pragma once
// A save file's text as read, kept alive while anyone holds it, and its
// top-level members in file order (a repeated key in its first place with
// its last value), each value as checked JSON text within it. Made by one
// checking pass over the text, in which one member can be handed to a
// reader, so that a member too large to make a tree of is scanned once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/JsonScanner.h"

namespace Platform {

struct SavedFile {
    // Reads or skips exactly the one value the scanner is at; the views it
    // takes of the text stay valid while it holds `text`.
    using MemberReader = std::function<void(JsonScanner& scan, const std::shared_ptr<const std::string>& text)>;

    std::shared_ptr<const std::string> text;
    std::vector<std::pair<std::string, std::string_view>> members;
    // Where the value handed to the reader starts (null when none was).
    const char* readAt = nullptr;

    // Checks `text` as one JSON object and lists its members; `read` is
    // handed the first value of `readKey`. None when the text is not a JSON
    // object (why in `error`).
    static std::optional<SavedFile> Scan(std::shared_ptr<const std::string> text, std::string& error,
                                         const std::string& readKey = {}, const MemberReader* read = nullptr);

    // The member's value, or null.
    const std::string_view* Find(std::string_view key) const;
};

}  // namespace Platform
