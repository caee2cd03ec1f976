#include "word/model/WordSet.h"

#include <bit>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"

namespace Lexiweave {
namespace {

size_t HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

}  // namespace

WordSet::WordSet(std::string words) : text_(std::move(words)) {
    const size_t n = text_.size();
    // Offsets are 32-bit; a word list this large is not a dictionary.
    if (n >= UINT32_MAX) {
        Engine::Log::Error("[WordSet] A word list of " + std::to_string(n) + " bytes is too large; it is ignored");
        text_.clear();
        return;
    }
    char* data = text_.data();
    size_t pieces = 1;
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + n - p)))); ++p) ++pieces;
    // At most half full, so a miss stops after a couple of slots.
    slots_.assign(std::bit_ceil(pieces * 2), 0);
    mask_ = slots_.size() - 1;

    // Squeeze the distinct words to the front: the write position never
    // passes the read position, and every stored word lies before both.
    size_t write = 0, read = 0;
    for (;;) {
        const char* lf = static_cast<const char*>(std::memchr(data + read, '\n', n - read));
        size_t end = lf ? size_t(lf - data) : n;
        std::string_view word(data + read, end - read);
        size_t i = HashOf(word) & mask_;
        bool known = false;
        for (; slots_[i] != 0; i = (i + 1) & mask_)
            if (Matches(slots_[i] - 1, word)) {
                known = true;
                break;
            }
        if (!known) {
            std::memmove(data + write, word.data(), word.size());
            slots_[i] = uint32_t(write + 1);
            write += word.size();
            if (write < n) data[write] = '\n';
            ++write;
            ++count_;
        }
        if (!lf) break;
        read = end + 1;
    }
    text_.resize(std::min(write, n));
}

bool WordSet::Matches(uint32_t offset, std::string_view word) const {
    size_t end = size_t(offset) + word.size();
    if (end > text_.size() || std::memcmp(text_.data() + offset, word.data(), word.size()) != 0) return false;
    return end == text_.size() || text_[end] == '\n';
}

bool WordSet::Contains(std::string_view word) const {
    if (slots_.empty()) return false;
    for (size_t i = HashOf(word) & mask_; slots_[i] != 0; i = (i + 1) & mask_)
        if (Matches(slots_[i] - 1, word)) return true;
    return false;
}

}  // namespace Lexiweave
