#pragma once
// The saved list of levels as text, kept between writes so that a save point
// costs the same at 10 levels and at 100,000: each entry's text
// ({"id":…,"data":…}) is a view, either of the file the list was read from
// or of the entry's own text once it was written again. Entries sit in
// chunks shared with the writer thread; the first change to a chunk after a
// snapshot copies it, so a snapshot handed to the writer never changes under
// it. (Whether the writer still holds a chunk is not asked of its reference
// count: that count is read unordered, so seeing the writer let go would not
// order its reads before our writes.) The writer joins the
// views, as one run wherever entries still lie side by side in the file read.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveText.h"

namespace Lexiweave {

class LevelListText {
public:
    void Clear();
    size_t Size() const { return size_; }
    // Appends an entry whose text lives in memory its caller keeps alive (see Keep), or its own text.
    void Append(std::string_view text);
    void Append(std::string text);
    // Replaces entry `index`'s text; a text equal to the one there changes nothing.
    void Set(size_t index, std::string text);
    std::string_view At(size_t index) const;
    // Keeps `text` alive for as long as entries or snapshots may point into it.
    void Keep(std::shared_ptr<const std::string> text) { kept_.push_back(std::move(text)); }
    // The list as it is now, "[…]", for the writer thread.
    std::shared_ptr<const Platform::SharedJson> Snapshot() const;

    static constexpr size_t kChunk = 1024;
    struct Chunk {
        std::vector<std::string_view> texts;
        std::vector<std::shared_ptr<const std::string>> owned;  // by position; empty until one is owned
    };

private:
    Chunk& Writable(size_t chunk);
    std::vector<std::shared_ptr<const Chunk>> chunks_;
    std::vector<size_t> chunkSince_;  // by chunk: the snapshot count when it was made or last copied
    mutable size_t snapshots_ = 0;
    std::vector<std::shared_ptr<const std::string>> kept_;
    size_t size_ = 0;
};

}  // namespace Lexiweave
