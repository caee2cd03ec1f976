#include "word/model/WordSet.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace Lexiweave {
namespace {

uint32_t TagOf(uint64_t hash) { return uint32_t(hash); }

// The line feeds in `text`, eight bytes at a time: a byte of v is zero
// where the text has a line feed, and `lanes` collects a one for each in
// every byte lane, added up (in 16-bit lanes, as eight bytes of up to 255
// exceed one byte) before a lane could overflow.
size_t CountLineFeeds(const std::string& text) {
    constexpr uint64_t kOnes = 0x0101010101010101, kLow7 = 0x7F7F7F7F7F7F7F7F;
    const char* data = text.data();
    const size_t n = text.size();
    size_t count = 0, i = 0;
    while (n - i >= 8) {
        uint64_t lanes = 0;
        for (size_t round = 0; round < 255 && n - i >= 8; ++round, i += 8) {
            uint64_t v;
            std::memcpy(&v, data + i, 8);
            v ^= kOnes * '\n';
            // High bit of each byte: set unless the byte is zero.
            const uint64_t nonZero = ((v & kLow7) + kLow7) | v;
            lanes += (~nonZero >> 7) & kOnes;
        }
        constexpr uint64_t kEvenBytes = 0x00FF00FF00FF00FF, kShortOnes = 0x0001000100010001;
        const uint64_t pairs = (lanes & kEvenBytes) + ((lanes >> 8) & kEvenBytes);
        count += size_t((pairs * kShortOnes) >> 48);
    }
    for (; i < n; ++i) count += data[i] == '\n';
    return count;
}

void LogTooLarge(size_t bytes) {
    Engine::Log::Error("[WordSet] A word list of " + std::to_string(bytes) + " bytes is too large; it is ignored");
}

}  // namespace

WordSet::WordSet(std::string words) {
    Builder builder(std::move(words));
    const char* data = builder.Text();
    const size_t n = builder.TextSize();
    for (size_t read = 0;;) {
        const char* lf = static_cast<const char*>(std::memchr(data + read, '\n', n - read));
        const size_t end = lf ? size_t(lf - data) : n;
        builder.Add(read, end);
        if (!lf) break;
        read = end + 1;
    }
    *this = std::move(builder).Finish();
}

WordSet::Builder::Builder(std::string text) {
    set_.text_ = std::move(text);
    const size_t n = set_.text_.size();
    // Offsets are 32-bit; a word list this large is not a dictionary.
    if (n >= UINT32_MAX) {
        LogTooLarge(n);
        set_.text_ = std::string();
        refused_ = true;
        return;
    }
    const size_t lines = 1 + CountLineFeeds(set_.text_);
    // At most two thirds full: probes stay within a cache line or two.
    set_.slots_.assign(lines + lines / 2 + 1, 0);
}

void WordSet::Builder::Flush() {
    for (size_t b = 0; b < pending_; ++b) Place(batch_[b].begin, batch_[b].end, batch_[b].hash);
    pending_ = 0;
}

// Squeezes the distinct words to the front: the write position never passes
// the start of the word being placed, and every stored word lies before it.
void WordSet::Builder::Place(size_t begin, size_t end, uint64_t hash) {
    char* data = set_.text_.data();
    const size_t n = set_.text_.size();
    bool known = false;
    const size_t slot = set_.Probe(hash, std::string_view(data + begin, end - begin), known);
    if (known) return;
    if (write_ != begin) std::memmove(data + write_, data + begin, end - begin);
    set_.slots_[slot] = uint64_t(TagOf(hash)) << 32 | uint64_t(write_ + 1);
    write_ += end - begin;
    if (write_ < n) data[write_] = '\n';
    ++write_;
    ++set_.count_;
}

void WordSet::Builder::AddAside(std::string word) {
    if (!refused_) aside_.push_back(std::move(word));
}

WordSet WordSet::Builder::Finish() && {
    if (refused_) return std::move(set_);
    Flush();
    std::string& text = set_.text_;
    const size_t n = text.size();
    text.resize(std::min(write_, n));
    if (!aside_.empty() && write_ > n) text += '\n';  // every stored word ends in a line feed before the next
    for (const std::string& word : aside_) {
        const uint64_t hash = HashOf(word);
        bool known = false;
        const size_t slot = set_.Probe(hash, word, known);
        if (known) continue;
        const size_t offset = text.size();
        if (offset + word.size() + 1 >= UINT32_MAX) {
            LogTooLarge(offset + word.size() + 1);
            return WordSet();
        }
        text += word;
        text += '\n';
        set_.slots_[slot] = uint64_t(TagOf(hash)) << 32 | uint64_t(offset + 1);
        ++set_.count_;
    }
    return std::move(set_);
}

bool WordSet::Matches(uint64_t slot, uint32_t tag, std::string_view word) const {
    if (uint32_t(slot >> 32) != tag) return false;
    size_t offset = size_t(uint32_t(slot)) - 1;
    size_t end = offset + word.size();
    if (end > text_.size() || std::memcmp(text_.data() + offset, word.data(), word.size()) != 0) return false;
    return end == text_.size() || text_[end] == '\n';
}

size_t WordSet::Probe(uint64_t hash, std::string_view word, bool& known) const {
    const uint32_t tag = TagOf(hash);
    size_t i = Home(hash);
    for (; slots_[i] != 0; i = i + 1 == slots_.size() ? 0 : i + 1)
        if (Matches(slots_[i], tag, word)) {
            known = true;
            return i;
        }
    known = false;
    return i;
}

bool WordSet::Contains(std::string_view word) const {
    if (slots_.empty()) return false;
    bool known = false;
    Probe(HashOf(word), word, known);
    return known;
}

}  // namespace Lexiweave
