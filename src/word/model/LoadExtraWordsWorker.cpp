#include "word/model/LoadExtraWordsWorker.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/core/Utf8CodePoints.h"
#include "platform/Culture.h"

namespace Lexiweave {
namespace {

constexpr bool IsAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// What the cleaning of a line has to look at, byte by byte: most dictionary
// lines have none of these and are kept as they are.
enum ByteClass : uint8_t {
    kUpperAscii = 1,
    kAsciiSpace = 2,  // carriage returns included
    kNonAscii = 4,
};

constexpr std::array<uint8_t, 256> kByteClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c)
        classes[size_t(c)] = uint8_t((c >= 'A' && c <= 'Z' ? kUpperAscii : 0) |
                                     (IsAsciiSpace(static_cast<unsigned char>(c)) ? kAsciiSpace : 0) |
                                     (c >= 0x80 ? kNonAscii : 0));
    return classes;
}();

uint8_t ClassesOf(const char* data, size_t begin, size_t end) {
    uint8_t classes = 0;
    for (size_t i = begin; i < end; ++i) classes |= kByteClasses[static_cast<unsigned char>(data[i])];
    return classes;
}

// Trims white space (ASCII and Unicode, carriage returns included) from both ends of [begin, end).
void Trim(const char* data, size_t& begin, size_t& end) {
    for (bool changed = true; changed && begin < end;) {
        changed = false;
        while (begin < end && IsAsciiSpace(static_cast<unsigned char>(data[begin]))) ++begin, changed = true;
        while (end > begin && IsAsciiSpace(static_cast<unsigned char>(data[end - 1]))) --end, changed = true;
        if (begin < end && static_cast<unsigned char>(data[begin]) >= 0x80) {
            size_t pos = begin;
            char32_t cp;
            Engine::Utf8::Next(std::string_view(data, end), pos, cp);
            if (Platform::Culture::IsWhiteSpace(cp)) begin = pos, changed = true;
        }
        if (end > begin && static_cast<unsigned char>(data[end - 1]) >= 0x80) {
            size_t start = end - 1;
            while (start > begin && end - start < 4 && (static_cast<unsigned char>(data[start]) & 0xC0) == 0x80) --start;
            size_t pos = start;
            char32_t cp;
            Engine::Utf8::Next(std::string_view(data, end), pos, cp);
            if (pos == end && Platform::Culture::IsWhiteSpace(cp)) end = start, changed = true;
        }
    }
}

// Cleans each line of `text` (trimmed, carriage returns dropped, lower-cased)
// and adds it to the set as it goes, written back into the same buffer in
// front of the part still to be read: a cleaned line is never longer than
// the raw one except when lower-casing lengthens it (İ, a few rare letters);
// such a word is added aside.
WordSet BuildWordSet(std::string text) {
    WordSet::Builder builder(std::move(text));
    char* data = builder.Text();
    const size_t n = builder.TextSize();
    std::string cleaned;
    // Where the next word goes: one byte past the last one, for the set's
    // line feed, so a word put aside leaves no gap.
    size_t write = 0, read = 0;
    for (;;) {
        const char* lf = static_cast<const char*>(std::memchr(data + read, '\n', n - read));
        const size_t end = lf ? size_t(lf - data) : n;
        if (Platform::Culture::IsLowerCaseWithoutWhiteSpace(std::string_view(data + read, end - read))) {
            // Nothing to trim or lower-case: nearly every line of a dictionary.
            if (write != read) std::memmove(data + write, data + read, end - read);
            builder.Add(write, write + (end - read));
            write += end - read + 1;
            if (!lf) break;
            read = end + 1;
            continue;
        }
        size_t begin = read, stop = end;
        uint8_t classes = ClassesOf(data, begin, stop);
        // Only white space or a non-ASCII character can need trimming.
        if (classes & (kAsciiSpace | kNonAscii)) {
            Trim(data, begin, stop);
            if (begin != read || stop != end) classes = ClassesOf(data, begin, stop);
        }
        std::string_view word(data + begin, stop - begin);

        const bool upperAscii = classes & kUpperAscii, nonAscii = classes & kNonAscii;
        const bool hasCarriageReturn =
            (classes & kAsciiSpace) && std::memchr(word.data(), '\r', word.size()) != nullptr;
        if (hasCarriageReturn || (nonAscii && !Platform::Culture::IsLowerCase(word))) {
            cleaned.assign(word);
            if (hasCarriageReturn) std::erase(cleaned, '\r');
            cleaned = Platform::Culture::ToLower(cleaned);
            if (write + cleaned.size() <= end) {
                std::memcpy(data + write, cleaned.data(), cleaned.size());
                builder.Add(write, write + cleaned.size());
                write += cleaned.size() + 1;
            } else {
                builder.AddAside(cleaned);
            }
        } else {
            // Fits: everything written so far ends before this line's start.
            // In a clean list every line is already where it belongs.
            if (data + write != word.data()) std::memmove(data + write, word.data(), word.size());
            if (upperAscii)
                for (size_t i = write; i < write + word.size(); ++i)
                    if (data[i] >= 'A' && data[i] <= 'Z') data[i] = char(data[i] - 'A' + 'a');
            builder.Add(write, write + word.size());
            write += word.size() + 1;
        }
        if (!lf) break;
        read = end + 1;
    }
    return std::move(builder).Finish();
}

}  // namespace

void LoadExtraWordsWorker::Begin() { allWords = std::make_unique<WordSet>(); }

void LoadExtraWordsWorker::DoWork() {
    std::string text = std::move(wordFileContents);
    wordFileContents.clear();
    allWords = std::make_unique<WordSet>(BuildWordSet(std::move(text)));
    Stop();
}

std::unique_ptr<WordSet> LoadExtraWordsWorker::TakeWords() {
    if (!Stopped()) return nullptr;
    return std::move(allWords);
}

}  // namespace Lexiweave
