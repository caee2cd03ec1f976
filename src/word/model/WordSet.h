#pragma once
// The extra-word dictionary: a set of words for membership tests during
// play. Built once from one text of words separated by line feeds, which it
// keeps as its only storage (repeats are squeezed out in place), with an
// open-addressing table of 8-byte slots (a 32-bit offset into the text and
// 32 bits of the word's hash, so a probe seldom has to read the text): a
// dozen bytes per word instead of a heap node and a string each. Moving a WordSet moves two
// buffers, so handing a finished one to another thread costs nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lexiweave {

class WordSet {
public:
    WordSet() = default;
    // Every piece between line feeds is a word, the empty one included.
    explicit WordSet(std::string wordsSeparatedByLineFeeds);

    // Words are stored as given; the dictionary loader lower-cases them, so
    // ask with the lower-cased word.
    bool Contains(std::string_view lowerCaseWord) const;
    size_t Size() const { return count_; }

private:
    bool Matches(uint64_t slot, uint32_t tag, std::string_view word) const;
    size_t Home(uint64_t hash) const;

    std::string text_;             // the distinct words, each followed by a line feed (the last may end the text)
    std::vector<uint64_t> slots_;  // 0: free; otherwise hash bits << 32 | (the word's offset + 1)
    size_t count_ = 0;
};

}  // namespace Lexiweave
