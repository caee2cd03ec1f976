#pragma once
// The tokens of JSON text as JsonScanner checks them: texts (escapes,
// surrogate pairs and UTF-8 included), numbers (refusing those beyond a
// double, as the tree reader does) and the three words. Each Scan function
// starts at `p`, moves it past the token and answers null, or the error
// without moving `p` past it. The hot ones are inline: a save's records are
// mostly short tokens, so the cost per token is what counts. Only the
// scanner's own files include this.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#define LX_JSON_INLINE inline __attribute__((always_inline))

namespace Platform::JsonTokens {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Every byte above the space is not whitespace: one comparison for the usual case.
inline bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
}

// The code unit of the four hex digits at `p`, or -1.
int Hex4(const char* p);

// The length of the valid UTF-8 sequence starting with the non-ASCII byte
// at `p` (at most `left` bytes there), or 0 when it is not one.
inline size_t Utf8Length(const unsigned char* p, size_t left) {
    auto cont = [&](size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < left && p[i] >= lo && p[i] <= hi;
    };
    const unsigned char b = p[0];
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// Whether the (well-formed) number does not overflow a double; one too
// small for a double reads as zero and is fine.
bool FitsInDouble(std::string_view number);

// Passes over the longest stretch from `p` (a number just after a comma or
// an opening bracket, inside an array) made of small integers, commas and
// brackets that ends with a comma, sixteen bytes at a time: a board's rows of
// character codes. It takes only blocks it can check whole (every byte a
// digit, a comma or a bracket; a comma only after a digit or a closing
// bracket; no number with a leading zero; no bracket closing the last of the
// arrays on top of the stack; no deeper than the limit) and leaves
// everything else to the byte-by-byte path, which also gives any error.
// `depth`, `isObject` and `arrays` are the scanner's stack, kept up to date.
void SkipNumberRun(const char*& p, const char* end, int& depth, uint8_t* isObject, uint16_t* arrays);

// The escape at the backslash at `p` (whose text opened at `start`); see above.
const char* ScanEscape(const char*& p, const char* end, const char* start);

// Moves `p` over plain text: bytes from the space to '~' but the quote and
// the backslash, sixteen at a time where it can.
LX_JSON_INLINE void SkipPlainText(const char*& p, const char* end) {
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
            _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));  // signed: also every byte from 0x80
        const int mask = _mm_movemask_epi8(special);
        if (mask != 0) {
            p += __builtin_ctz(unsigned(mask));
            return;
        }
        p += 16;
    }
#endif
    while (p < end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80 && *p != '"' &&
           *p != '\\')
        ++p;
}

// A text from the quote at `p`; `p` ends after the closing quote, and `raw`
// holds what lies between the quotes.
LX_JSON_INLINE const char* ScanString(const char*& p, const char* end, std::string_view& raw) {
    if (p >= end || *p != '"') return "expected a text";
    const char* start = ++p;
    for (;;) {
        SkipPlainText(p, end);
        if (p >= end) {
            p = start - 1;  // a text that never closes is reported where it opens
            return "a text is not closed";
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') {
            raw = std::string_view(start, size_t(p - start));
            ++p;
            return nullptr;
        }
        if (c == '\\') {
            if (const char* error = ScanEscape(p, end, start)) return error;
            continue;
        }
        if (c < 0x20) return "a control character inside a text";
        const size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(p), size_t(end - p));
        if (length == 0) return "a text that is not UTF-8";
        p += length;
    }
}

// A run of digits from `q`: false when there is none.
LX_JSON_INLINE bool ScanDigits(const char*& q, const char* end) {
    if (q >= end || !IsDigit(*q)) return false;
    while (q < end && IsDigit(*q)) ++q;
    return true;
}

// A number from `p`.
LX_JSON_INLINE const char* ScanNumber(const char*& p, const char* end) {
    const char* q = p;
    if (q < end && *q == '-') ++q;
    if (q < end && *q == '0') ++q;
    else if (!ScanDigits(q, end)) return "a malformed number";
    if (q < end && *q == '.' && !ScanDigits(++q, end)) return "a malformed number";
    const bool exponent = q < end && (*q == 'e' || *q == 'E');
    if (exponent) {
        ++q;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (!ScanDigits(q, end)) return "a malformed number";
    }
    // A number too large for a double (beyond about 1.8e308) is refused, as
    // the tree reader refuses it; only one with an exponent or 300 digits can be.
    const std::string_view number(p, size_t(q - p));
    if ((exponent || number.size() > 300) && !FitsInDouble(number)) return "a number too large";
    p = q;
    return nullptr;
}

inline const char* ScanLiteral(const char*& p, const char* end, std::string_view word) {
    if (size_t(end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0) return "an unknown word";
    p += word.size();
    return nullptr;
}

}  // namespace Platform::JsonTokens
