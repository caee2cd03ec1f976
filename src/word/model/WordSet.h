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
#include <functional>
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

    // Builds a set while a loader rewrites the lines of its text (below).
    class Builder;

private:
    // The 64 bits a word's home slot (the high bits) and tag (the low 32) come
    // from. Where size_t has 32 bits (the browser build) std::hash gives 32,
    // and every word's home would be slot 0: one probe chain over the whole
    // table, minutes for a dictionary. Those 32 are spread over 64 first.
    static uint64_t HashOf(std::string_view word) {
        const size_t hash = std::hash<std::string_view>{}(word);
        if constexpr (sizeof(size_t) >= sizeof(uint64_t)) return hash;
        else return uint64_t(hash) * 0x9E3779B97F4A7C15ull;
    }
    bool Matches(uint64_t slot, uint32_t tag, std::string_view word) const;
    // The slot a probe for `word` ends at: its own, or the free one it would take.
    size_t Probe(uint64_t hash, std::string_view word, bool& known) const;
    size_t Home(uint64_t hash) const {
        // The hash's high bits scaled to the table size, so the size need not be a power of two.
        __extension__ using Wide = unsigned __int128;
        return size_t((Wide(hash) * slots_.size()) >> 64);
    }

    std::string text_;             // the distinct words, each followed by a line feed (the last may end the text)
    std::vector<uint64_t> slots_;  // 0: free; otherwise hash bits << 32 | (the word's offset + 1)
    size_t count_ = 0;
};

// Builds a set inside a text's own buffer while its lines are read, for
// a loader that rewrites each line in place first (the dictionary loader
// cleans every line): the text is read once, and nothing is copied.
// The loader writes each word into the buffer and adds it by position.
// Words are added in the order they lie, each starting at least one byte
// after the end of the one before (the set puts its line feed there), and
// no word is written over a byte the loader has not read yet.
class WordSet::Builder {
public:
    // Room for one word per line of `text`, and for the words added
    // aside. A text too large for the set's 32-bit offsets is refused
    // with an error: the set stays empty and Text() is empty.
    explicit Builder(std::string text);

    char* Text() { return set_.text_.data(); }
    size_t TextSize() const { return set_.text_.size(); }

    // The word held in Text() at [begin, end).
    void Add(size_t begin, size_t end) {
        if (refused_) return;
        const uint64_t hash = HashOf(std::string_view(set_.text_.data() + begin, end - begin));
        __builtin_prefetch(&set_.slots_[set_.Home(hash)]);
        batch_[pending_++] = {begin, end, hash};
        if (pending_ == kBatch) Flush();
    }
    // A word that does not fit where its line was (lower-casing made it
    // longer); it is stored after the others.
    void AddAside(std::string word);

    WordSet Finish() &&;

private:
    // Words go in small batches whose slots are fetched from memory
    // ahead of use, since nearly every probe is a cache miss.
    static constexpr size_t kBatch = 16;
    struct Pending {
        size_t begin, end;  // the word's bytes in the text
        uint64_t hash;
    };
    void Flush();
    // Stores the word at [begin, end) unless it is known, moving it to the write position.
    void Place(size_t begin, size_t end, uint64_t hash);

    WordSet set_;
    bool refused_ = false;
    size_t write_ = 0;  // where the next distinct word goes
    Pending batch_[kBatch];
    size_t pending_ = 0;
    std::vector<std::string> aside_;
};

}  // namespace Lexiweave
