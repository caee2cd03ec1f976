#include "platform/CultureTable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Utf8CodePoints.h"

namespace Platform::CultureTable {
namespace {

struct CaseMapping {
    char32_t cp;
    const char* utf8;
};

struct CollationChar {
    char32_t cp;
    uint8_t count;
    uint32_t ces[4];
};

#include "platform/CultureTableData.inc"

// A case table as a dense array for the one- and two-byte characters and a
// sorted list for the rest.
class CaseTable {
public:
    template <std::size_t N>
    explicit CaseTable(const CaseMapping (&mappings)[N]) : begin_(mappings), end_(mappings + N) {
        for (const CaseMapping* m = begin_; m != end_; ++m)
            if (m->cp < kDense) dense_[m->cp] = m->utf8;
    }
    // The mapping, or null when the character maps to itself.
    const char* Find(char32_t cp) const {
        if (cp < kDense) return dense_[cp];
        auto it = std::lower_bound(begin_, end_, cp, [](const CaseMapping& m, char32_t c) { return m.cp < c; });
        return it != end_ && it->cp == cp ? it->utf8 : nullptr;
    }

private:
    static constexpr char32_t kDense = 0x800;
    const CaseMapping* begin_;
    const CaseMapping* end_;
    const char* dense_[kDense] = {};
};

const CaseTable& Lower() {
    static const CaseTable table(kLowerMappings);
    return table;
}

const CaseTable& Upper() {
    static const CaseTable table(kUpperMappings);
    return table;
}

std::string Map(const CaseTable& table, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        std::size_t start = pos;
        Engine::Utf8::Next(text, pos, cp);
        if (const char* mapped = table.Find(cp)) out += mapped;
        else if (cp == Engine::Utf8::kReplacement) Engine::Utf8::Append(out, cp);
        else out.append(text.data() + start, pos - start);
    }
    return out;
}

// The collation elements of one locale's characters, by code point.
class Collation {
public:
    template <std::size_t N>
    explicit Collation(const CollationChar (&chars)[N]) : begin_(chars), end_(chars + N) {}

    // Appends the elements of `text`; characters outside the tables weigh
    // after every letter, in code point order.
    void Elements(std::string_view text, std::vector<uint32_t>& out) const {
        out.clear();
        std::size_t pos = 0;
        char32_t cp;
        while (pos < text.size()) {
            Engine::Utf8::Next(text, pos, cp);
            auto it = std::lower_bound(begin_, end_, cp, [](const CollationChar& c, char32_t v) { return c.cp < v; });
            if (it != end_ && it->cp == cp) {
                out.insert(out.end(), it->ces, it->ces + it->count);
            } else {
                // A primary above every table's (0xFE…), then the code point
                // in a continuation element, with common secondary and tertiary.
                out.push_back(0xFE000505u | (uint32_t(cp >> 16) << 16));
                out.push_back((uint32_t(cp & 0xFFFF) << 16) | 0xC0u);
            }
        }
    }

private:
    const CollationChar* begin_;
    const CollationChar* end_;
};

bool IsContinuation(uint32_t ce) { return (ce & 0xC0) == 0xC0; }

void Put(std::string& key, uint32_t unit) {
    key += char(unit >> 8);
    key += char(unit & 0xFF);
}

const Collation& CollationFor(std::string_view locale) {
    static const Collation ro(kCollationRo), en(kCollationEn), es(kCollationEs);
    std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    if (language == "ro") return ro;
    if (language == "es") return es;
    return en;
}

}  // namespace

std::string ToLower(std::string_view text) { return Map(Lower(), text); }

bool IsWhiteSpace(char32_t cp) {
    return (cp >= 0x9 && cp <= 0xD) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

std::string ToUpper(std::string_view text) { return Map(Upper(), text); }

bool IsLowerCase(std::string_view text) {
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') return false;
            ++pos;
            continue;
        }
        std::size_t start = pos;
        Engine::Utf8::Next(text, pos, cp);
        std::string_view bytes = text.substr(start, pos - start);
        if (const char* mapped = Lower().Find(cp)) {
            if (std::string_view(mapped) != bytes) return false;
        } else if (cp == Engine::Utf8::kReplacement && bytes != "\xEF\xBF\xBD") {
            return false;  // malformed bytes: lower-casing replaces them
        }
    }
    return true;
}

std::string SortKey(std::string_view locale, std::string_view text) {
    thread_local std::vector<uint32_t> ces;
    CollationFor(locale).Elements(text, ces);
    // Each level's non-zero weights as 16-bit units, the levels parted by a
    // zero unit, which is below every weight: comparing keys then compares
    // the primaries, then the secondaries, then the tertiaries.
    std::string key;
    key.reserve(ces.size() * 6 + 4);
    for (uint32_t ce : ces)
        if (uint32_t w = ce >> 16) Put(key, w);
    Put(key, 0);
    for (uint32_t ce : ces)
        if (uint32_t w = (ce >> 8) & 0xFF; w && !IsContinuation(ce)) Put(key, w);
    Put(key, 0);
    for (uint32_t ce : ces)
        if (uint32_t w = ce & 0xFF; w && !IsContinuation(ce)) Put(key, w);
    return key;
}

int Compare(std::string_view locale, std::string_view a, std::string_view b) {
    if (a == b) return 0;
    int c = SortKey(locale, a).compare(SortKey(locale, b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace Platform::CultureTable
