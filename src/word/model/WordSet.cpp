#include "word/model/WordSet.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/core/Log.h"

namespace Lexiweave {
namespace {

uint64_t HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }
uint32_t TagOf(uint64_t hash) { return uint32_t(hash); }

struct Pending {
    size_t begin, end;  // the word's bytes in the text
    uint64_t hash;
};

}  // namespace

// The slot a hash starts probing at: the hash's high bits scaled to the
// table size, so the size need not be a power of two.
size_t WordSet::Home(uint64_t hash) const {
    __extension__ using Wide = unsigned __int128;
    return size_t((Wide(hash) * slots_.size()) >> 64);
}

WordSet::WordSet(std::string words) : text_(std::move(words)) {
    const size_t n = text_.size();
    // Offsets are 32-bit; a word list this large is not a dictionary.
    if (n >= UINT32_MAX) {
        Engine::Log::Error("[WordSet] A word list of " + std::to_string(n) + " bytes is too large; it is ignored");
        text_.clear();
        return;
    }
    char* data = text_.data();
    const size_t pieces = 1 + size_t(std::count(data, data + n, '\n'));
    // At most two thirds full: probes stay within a cache line or two.
    slots_.assign(pieces + pieces / 2 + 1, 0);

    // Squeeze the distinct words to the front: the write position never
    // passes the start of the word being placed, and every stored word lies
    // before it. Words go in small batches whose slots are fetched from
    // memory ahead of use, since nearly every probe is a cache miss.
    constexpr size_t kBatch = 16;
    Pending batch[kBatch];
    size_t write = 0, read = 0;
    bool more = true;
    while (more) {
        size_t count = 0;
        while (more && count < kBatch) {
            const char* lf = static_cast<const char*>(std::memchr(data + read, '\n', n - read));
            size_t end = lf ? size_t(lf - data) : n;
            uint64_t hash = HashOf(std::string_view(data + read, end - read));
            __builtin_prefetch(&slots_[Home(hash)]);
            batch[count++] = {read, end, hash};
            more = lf != nullptr;
            read = end + 1;
        }
        for (size_t b = 0; b < count; ++b) {
            std::string_view word(data + batch[b].begin, batch[b].end - batch[b].begin);
            const uint32_t tag = TagOf(batch[b].hash);
            size_t i = Home(batch[b].hash);
            bool known = false;
            for (; slots_[i] != 0; i = i + 1 == slots_.size() ? 0 : i + 1)
                if (Matches(slots_[i], tag, word)) {
                    known = true;
                    break;
                }
            if (known) continue;
            if (data + write != word.data()) std::memmove(data + write, word.data(), word.size());
            slots_[i] = uint64_t(tag) << 32 | uint64_t(write + 1);
            write += word.size();
            if (write < n) data[write] = '\n';
            ++write;
            ++count_;
        }
    }
    text_.resize(std::min(write, n));
}

bool WordSet::Matches(uint64_t slot, uint32_t tag, std::string_view word) const {
    if (uint32_t(slot >> 32) != tag) return false;
    size_t offset = size_t(uint32_t(slot)) - 1;
    size_t end = offset + word.size();
    if (end > text_.size() || std::memcmp(text_.data() + offset, word.data(), word.size()) != 0) return false;
    return end == text_.size() || text_[end] == '\n';
}

bool WordSet::Contains(std::string_view word) const {
    if (slots_.empty()) return false;
    const uint64_t hash = HashOf(word);
    for (size_t i = Home(hash); slots_[i] != 0; i = i + 1 == slots_.size() ? 0 : i + 1)
        if (Matches(slots_[i], TagOf(hash), word)) return true;
    return false;
}

}  // namespace Lexiweave
