#include "platform/Culture.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"

namespace Platform {
namespace {

struct State {
    std::mutex mutex;
    std::string name = "ro";
    icu::Locale locale{"ro"};
    std::unique_ptr<icu::Collator> collator;
    // Outside Turkish, Azeri and Lithuanian, full lower-casing is the
    // per-character mapping except for İ and capital sigma, so most text is
    // lower-cased without building an ICU string (the dictionary loader does
    // this for millions of lines).
    std::atomic<bool> perCharacter{true};
};

State& Current() {
    static State state;
    return state;
}

icu::Collator* CollatorFor(State& s) {
    if (!s.collator) {
        UErrorCode status = U_ZERO_ERROR;
        s.collator.reset(icu::Collator::createInstance(s.locale, status));
        if (U_FAILURE(status)) {
            Engine::Log::Error("[Culture] No collator for locale " + s.name + ": " + u_errorName(status));
            s.collator.reset();
        } else {
            s.collator->setStrength(icu::Collator::TERTIARY);
        }
    }
    return s.collator.get();
}

}  // namespace

void Culture::SetLocale(const std::string& localeName) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.name = localeName;
    s.locale = icu::Locale(localeName.c_str());
    s.collator.reset();
    std::string language = s.locale.getLanguage();
    s.perCharacter = language != "tr" && language != "az" && language != "lt";
}

const std::string& Culture::Locale() { return Current().name; }

int Culture::Compare(std::string_view a, std::string_view b) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    icu::Collator* collator = CollatorFor(s);
    if (!collator) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                               icu::StringPiece(b.data(), int32_t(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

namespace {

icu::Locale LocaleCopy() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    return s.locale;
}

std::string IcuToLower(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toLower(LocaleCopy());
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Characters whose full lower case is not their per-character mapping
// (İ → i + dot above; Σ depends on its place in the word), and malformed
// bytes, which are left to ICU so its replacement rules apply.
bool NeedsFullMapping(char32_t cp) { return cp == 0x130 || cp == 0x3A3 || cp == Engine::Utf8::kReplacement; }

constexpr char32_t kFullMapping = 0xFFFFFFFF;

// The lower case and the white space of the one- and two-byte characters
// (Latin, Greek, Cyrillic …), looked up once: Romanian text is nearly all
// of these.
struct SmallTable {
    static constexpr char32_t kSize = 0x800;
    char16_t lower[kSize];
    bool space[kSize];
    SmallTable() {
        for (char32_t cp = 0; cp < kSize; ++cp) {
            lower[cp] = char16_t(u_tolower(UChar32(cp)));
            space[cp] = u_isUWhiteSpace(UChar32(cp));
        }
    }
};

const SmallTable& Small() {
    static const SmallTable table;
    return table;
}

// For each two bytes in a row, whether they can stand inside lower-case
// text without white space, read as ASCII and two-byte characters only:
// indexed by the first byte | the second << 8, so one 16-bit load at the
// first gives the index. A two-byte character is judged at its second byte.
struct PairTable {
    uint8_t bad[0x10000];
    PairTable() {
        const SmallTable& small = Small();
        auto plain = [&](char32_t cp) { return small.lower[cp] == cp && !small.space[cp] && !NeedsFullMapping(cp); };
        for (unsigned first = 0; first < 0x100; ++first) {
            const bool afterLead = first >= 0xC0;
            for (unsigned second = 0; second < 0x100; ++second) {
                bool ok;
                if (second < 0x80) ok = !afterLead && plain(second);
                else if (second < 0xC0) ok = first >= 0xC2 && first <= 0xDF && plain((first & 0x1F) << 6 | (second & 0x3F));
                else ok = !afterLead && second >= 0xC2 && second <= 0xDF;  // longer characters: one at a time
                bad[first | second << 8] = !ok;
            }
        }
    }
};

const PairTable& Pairs() {
    static const PairTable table;
    return table;
}

char32_t LowerOf(char32_t cp) {
    if (NeedsFullMapping(cp)) return kFullMapping;
    return cp < SmallTable::kSize ? Small().lower[cp] : char32_t(u_tolower(UChar32(cp)));
}

// Lower-cases `text` character by character into `out`; false when some
// character needs ICU's full mapping.
bool PerCharacterLower(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
            ++pos;
            continue;
        }
        size_t start = pos;
        Engine::Utf8::Next(text, pos, cp);
        char32_t lower = LowerOf(cp);
        if (lower == kFullMapping) return false;
        if (lower == cp) out.append(text.data() + start, pos - start);
        else Engine::Utf8::Append(out, lower);
    }
    return true;
}

}  // namespace

std::string Culture::ToLower(std::string_view text) {
    if (Current().perCharacter) {
        std::string out;
        if (PerCharacterLower(text, out)) return out;
    }
    return IcuToLower(text);
}

std::string Culture::ToUpper(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toUpper(LocaleCopy());
    std::string out;
    u.toUTF8String(out);
    return out;
}

bool Culture::IsWhiteSpace(char32_t cp) {
    return cp < SmallTable::kSize ? Small().space[cp] : u_isUWhiteSpace(UChar32(cp));
}

bool Culture::IsLowerCase(std::string_view text) {
    if (Current().perCharacter) {
        // ASCII and well-formed two-byte characters, read in place: the
        // dictionary loader asks this of a million lines. The two-byte
        // characters that need the full mapping (İ, Σ) are capitals, so
        // they answer false here as they would through ICU.
        const SmallTable& small = Small();
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const size_t n = text.size();
        size_t pos = 0;
        while (pos < n) {
            const unsigned char c = bytes[pos];
            if (c < 0x80) {
                if (c >= 'A' && c <= 'Z') return false;
                ++pos;
            } else if (c >= 0xC2 && c <= 0xDF && pos + 1 < n && (bytes[pos + 1] & 0xC0) == 0x80) {
                const char32_t cp = char32_t(c & 0x1F) << 6 | char32_t(bytes[pos + 1] & 0x3F);
                if (small.lower[cp] != cp) return false;
                pos += 2;
            } else {
                break;  // longer or malformed: character by character below
            }
        }
        char32_t cp;
        bool simple = true;
        while (simple && pos < text.size()) {
            unsigned char c = static_cast<unsigned char>(text[pos]);
            if (c < 0x80) {
                if (c >= 'A' && c <= 'Z') return false;
                ++pos;
                continue;
            }
            Engine::Utf8::Next(text, pos, cp);
            char32_t lower = LowerOf(cp);
            if (lower == kFullMapping) simple = false;
            else if (lower != cp) return false;
        }
        if (simple) return true;
    }
    return IcuToLower(text) == text;
}

bool Culture::IsLowerCaseWithoutWhiteSpace(std::string_view text) {
    if (Current().perCharacter && !text.empty()) {
        // Every byte with the one before it (a letter before the first, one
        // after the last, so a cut-off sequence at either end shows), without
        // a branch per character: a dictionary has millions of these lines.
        const uint8_t* bad = Pairs().bad;
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const size_t n = text.size();
        unsigned any = bad['a' | unsigned(bytes[0]) << 8] | bad[unsigned(bytes[n - 1]) | unsigned('a') << 8];
        for (size_t i = 1; i < n; ++i) any |= bad[unsigned(bytes[i - 1]) | unsigned(bytes[i]) << 8];
        if (!any) return true;
    }
    if (!IsLowerCase(text)) return false;
    size_t pos = 0;
    char32_t cp;
    while (Engine::Utf8::Next(text, pos, cp))
        if (IsWhiteSpace(cp)) return false;
    return true;
}

}  // namespace Platform
