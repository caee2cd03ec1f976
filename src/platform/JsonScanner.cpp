#include "platform/JsonScanner.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <cstring>
#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"
#include "platform/JsonReader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Every byte above the space is not whitespace: one comparison for the usual case.
bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ' && (c == ' ' || c == '\n' || c == '\r' || c == '\t');
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the four hex digits at `p`, or -1.
int Hex4(const char* p) {
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        int h = HexValue(p[i]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// The length of the valid UTF-8 sequence starting with the non-ASCII byte
// at `p` (at most `left` bytes there), or 0 when it is not one.
size_t Utf8Length(const unsigned char* p, size_t left) {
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
// small for a double reads as zero and is fine. The decimal order of its
// leading digit settles all but numbers from 1e308 to 1e309, which are
// read (in the classic locale, whatever the device's) to see.
bool FitsInDouble(std::string_view number) {
    size_t i = number[0] == '-' ? 1 : 0;
    while (i < number.size() && number[i] == '0') ++i;
    long order = 0;  // the value is below 10^order and, but for zero, at least 10^(order-1)
    bool nonZero = false;
    while (i < number.size() && IsDigit(number[i])) ++i, ++order, nonZero = true;
    if (i < number.size() && number[i] == '.') {
        ++i;
        if (!nonZero)
            while (i < number.size() && number[i] == '0') ++i, --order;
        while (i < number.size() && IsDigit(number[i])) nonZero = nonZero || number[i] != '0', ++i;
    }
    if (!nonZero) return true;
    long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        while (i < number.size() && IsDigit(number[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (number[i] - '0');
            ++i;
        }
        if (negative) exponent = -exponent;
    }
    order += exponent;
    if (order <= 308) return true;
    if (order >= 310) return false;
    std::istringstream in{std::string(number)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return !in.fail() && std::isfinite(value);
}


// A text from the quote at `p`; `p` ends after the closing quote. The error, or null.
inline __attribute__((always_inline)) const char* ScanString(const char*& p, const char* end, std::string_view& raw) {
    if (p >= end || *p != '"') return "expected a text";
    const char* start = ++p;
    // A text that never closes is reported where it opens.
    auto unclosed = [&] {
        p = start - 1;
        return "a text is not closed";
    };
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while none is a quote, a backslash, a control character or non-ASCII.
        while (end - p >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));  // signed: also every byte from 0x80
            const int mask = _mm_movemask_epi8(special);
            if (mask == 0) {
                p += 16;
                continue;
            }
            p += __builtin_ctz(unsigned(mask));
            break;
        }
#endif
        while (p < end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80 && *p != '"' &&
               *p != '\\')
            ++p;
        if (p >= end) return unclosed();
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') {
            raw = std::string_view(start, size_t(p - start));
            ++p;
            return nullptr;
        }
        if (c == '\\') {
            if (end - p < 2) return unclosed();
            const char e = p[1];
            if (e == 'u') {
                if (end - p < 6) return unclosed();
                const int unit = Hex4(p + 2);
                if (unit < 0) return "a \\u escape needs four hex digits";
                if (unit >= 0xDC00 && unit <= 0xDFFF) return "a low surrogate without a high one";
                p += 6;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    if (end - p < 6 || p[0] != '\\' || p[1] != 'u') return "a high surrogate without a low one";
                    const int low = Hex4(p + 2);
                    if (low < 0xDC00 || low > 0xDFFF) return "a high surrogate without a low one";
                    p += 6;
                }
                continue;
            }
            if (e == '\0' || std::strchr("\"\\/bfnrt", e) == nullptr) return "an unknown escape";
            p += 2;
            continue;
        }
        if (c < 0x20) return "a control character inside a text";
        const size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(p), size_t(end - p));
        if (length == 0) return "a text that is not UTF-8";
        p += length;
    }
}

// A number from `p`; the error, or null.
const char* ScanNumber(const char*& p, const char* end) {
    const char* q = p;
    if (q < end && *q == '-') ++q;
    if (q >= end || !IsDigit(*q)) return "a malformed number";
    if (*q == '0') {
        ++q;
    } else {
        while (q < end && IsDigit(*q)) ++q;
    }
    if (q < end && *q == '.') {
        ++q;
        if (q >= end || !IsDigit(*q)) return "a malformed number";
        while (q < end && IsDigit(*q)) ++q;
    }
    const bool exponent = q < end && (*q == 'e' || *q == 'E');
    if (exponent) {
        ++q;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q >= end || !IsDigit(*q)) return "a malformed number";
        while (q < end && IsDigit(*q)) ++q;
    }
    // A number too large for a double (beyond about 1.8e308) is refused, as
    // the tree reader refuses it; only one with an exponent or 300 digits can be.
    const std::string_view number(p, size_t(q - p));
    if ((exponent || number.size() > 300) && !FitsInDouble(number)) return "a number too large";
    p = q;
    return nullptr;
}

const char* ScanLiteral(const char*& p, const char* end, std::string_view word) {
    if (size_t(end - p) < word.size() || std::memcmp(p, word.data(), word.size()) != 0) return "an unknown word";
    p += word.size();
    return nullptr;
}

}  // namespace

static_assert(JsonScanner::kMaxDepth == JsonReader::MaxDepth);

JsonScanner::JsonScanner(std::string_view text)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

bool JsonScanner::Fail(const char* what) { return FailAt(p_, what); }

JsonScanner JsonScanner::PartAt(size_t offset) const {
    JsonScanner part = *this;
    part.p_ = begin_ + offset;
    part.first_ = true;
    return part;
}

bool JsonScanner::FailAt(const char* p, const char* what) {
    if (!failed_) {
        p_ = p;
        failed_ = true;
        // The text from there, cut short, so that a log line shows what was wrong.
        const std::string_view rest(p, size_t(end_ - p));
        error_ = std::string(what) + " at byte " + std::to_string(Offset()) +
                 (rest.empty() ? std::string(" (the end)") : ": " + Engine::Log::Echo(rest.substr(0, Engine::Log::kMaxEchoed + 1)));
    }
    return false;
}

void JsonScanner::SkipSpace() {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
}

char JsonScanner::Peek() {
    SkipSpace();
    return p_ < end_ && !failed_ ? *p_ : '\0';
}

bool JsonScanner::Open(bool isObject) {
    if (depth_ >= kMaxDepth) return Fail("nested deeper than 512 levels");
    ++depth_;
    isObject_[depth_] = isObject;
    arrays_[depth_] = isObject ? 0 : uint16_t(arrays_[depth_ - 1] + 1);
    ++p_;
    first_ = true;
    return true;
}

void JsonScanner::Close() {
    ++p_;
    --depth_;
    first_ = false;
}

bool JsonScanner::BeginObject() {
    if (Peek() != '{') return failed_ ? false : Fail("expected an object");
    return Open(true);
}

bool JsonScanner::BeginArray() {
    if (Peek() != '[') return failed_ ? false : Fail("expected an array");
    return Open(false);
}

bool JsonScanner::EnterObject() {
    if (Peek() == '{') return Open(true);
    SkipValue();
    return false;
}

bool JsonScanner::EnterArray() {
    if (Peek() == '[') return Open(false);
    SkipValue();
    return false;
}

bool JsonScanner::NextKey(std::string_view& key) {
    if (failed_) return false;
    if (depth_ == 0 || !isObject_[depth_]) return Fail("not in an object");
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
        Close();
        return false;
    }
    if (!first_) {
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or '}'");
        ++p_;
        SkipSpace();
    }
    first_ = false;
    if (const char* error = ScanString(p_, end_, key)) return Fail(error);
    if (key.find('\\') != std::string_view::npos) {
        key_ = Unescape(key);
        key = key_;
    }
    SkipSpace();
    if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
    ++p_;
    return true;
}

bool JsonScanner::NextItem() {
    if (failed_) return false;
    if (depth_ == 0 || isObject_[depth_]) return Fail("not in an array");
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
        Close();
        return false;
    }
    if (!first_) {
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or ']'");
        ++p_;
    }
    first_ = false;
    return true;
}

bool JsonScanner::ReadRawString(std::string_view& raw) {
    if (failed_) return false;
    SkipSpace();
    if (const char* error = ScanString(p_, end_, raw)) return Fail(error);
    return true;
}

bool JsonScanner::ReadString(std::string& out) {
    std::string_view raw;
    if (!ReadRawString(raw)) return false;
    out = raw.find('\\') == std::string_view::npos ? std::string(raw) : Unescape(raw);
    return true;
}

bool JsonScanner::ReadNumber(std::string_view& raw) {
    if (failed_) return false;
    SkipSpace();
    const char* start = p_;
    if (const char* error = ScanNumber(p_, end_)) return Fail(error);
    raw = std::string_view(start, size_t(p_ - start));
    return true;
}

bool JsonScanner::ReadBool(bool& out) {
    if (failed_) return false;
    SkipSpace();
    if (p_ < end_ && *p_ == 't' && !ScanLiteral(p_, end_, "true")) return out = true, true;
    if (p_ < end_ && *p_ == 'f' && !ScanLiteral(p_, end_, "false")) return out = false, true;
    return Fail("expected true or false");
}

bool JsonScanner::ReadAsText(std::string& out) {
    out.clear();
    const char c = Peek();
    if (failed_) return false;
    if (c == '"') return ReadString(out);
    if (c == 't' || c == 'f') {
        bool value = false;
        if (!ReadBool(value)) return false;
        out = value ? "true" : "false";
        return true;
    }
    if (c != '-' && !IsDigit(c)) return SkipValue();
    std::string_view number;
    if (!ReadNumber(number)) return false;
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const char* last = number.data() + number.size();
        if (number[0] == '-') {
            // A negative one reads as the digits of its value ("-0" as "0").
            int64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) return out = std::to_string(value), true;
        } else {
            // JSON writes no leading zeros, so the digits are the value's own.
            uint64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) return out.assign(number), true;
        }
    }
    if (std::optional<JsonNode> node = JsonReader::Parse(number)) out = node->Text();
    return true;
}

bool JsonScanner::ReadAsInt(int64_t& out) {
    out = 0;
    const char c = Peek();
    if (failed_) return false;
    if (c != '-' && !IsDigit(c)) return SkipValue();
    std::string_view number;
    if (!ReadNumber(number)) return false;
    if (number.find_first_of(".eE") == std::string_view::npos) {
        const char* last = number.data() + number.size();
        if (number[0] == '-') {
            if (std::from_chars(number.data(), last, out).ec == std::errc()) return true;
        } else {
            uint64_t value = 0;
            if (std::from_chars(number.data(), last, value).ec == std::errc()) {
                out = value > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(value);
                return true;
            }
        }
    }
    out = 0;
    if (std::optional<JsonNode> node = JsonReader::Parse(number)) out = node->Int();
    return true;
}

bool JsonScanner::Finish() {
    if (failed_) return false;
    SkipSpace();
    // A zero byte ends the text for the tree reader too (a file padded with
    // zeros after a crash still reads); anything else after the value does not.
    if (p_ != end_ && *p_ != '\0') return Fail("text after the end of the value");
    return true;
}

namespace {

// Passes over the longest stretch from `p` (a number just after a comma or
// an opening bracket, inside an array) made of small integers, commas and
// brackets that ends with a comma, sixteen bytes at a time: a board's rows of
// character codes. It takes only blocks it can check whole (every byte a
// digit, a comma or a bracket; a comma only after a digit or a closing
// bracket; no number with a leading zero; no bracket closing the last of the
// arrays on top of the stack; no deeper than the limit) and leaves
// everything else to the byte-by-byte path, which also gives any error.
// `depth`, `isObject` and `arrays` are the scanner's stack, kept up to date.
void SkipNumberRun(const char*& p, const char* end, int& depth, uint8_t* isObject, uint16_t* arrays) {
#if defined(__SSE2__)
    while (end - p >= 17 && (p[-1] == ',' || p[-1] == '[')) {
        const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        auto digit = [](__m128i v) {
            const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
            return _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
        };
        auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const __m128i cD = digit(cur), cC = is(cur, ','), cO = is(cur, '['), cX = is(cur, ']');
        const __m128i inClass = _mm_or_si128(_mm_or_si128(cD, cC), _mm_or_si128(cO, cX));
        if (_mm_movemask_epi8(inClass) != 0xFFFF) return;
        const __m128i pD = digit(prev), pC = is(prev, ','), pO = is(prev, '['), pX = is(prev, ']');
        // Pairs that cannot follow each other in arrays of integers.
        __m128i bad = _mm_or_si128(_mm_and_si128(pC, _mm_or_si128(cC, cX)), _mm_and_si128(pO, cC));
        bad = _mm_or_si128(bad, _mm_and_si128(pX, _mm_or_si128(cD, cO)));
        bad = _mm_or_si128(bad, _mm_and_si128(pD, cO));
        // A zero starting a number and followed by a digit.
        bad = _mm_or_si128(bad, _mm_andnot_si128(pD, _mm_and_si128(is(cur, '0'), digit(next))));
        if (_mm_movemask_epi8(bad) != 0) return;
        const int commas = _mm_movemask_epi8(cC);
        if (commas == 0) return;
        // Depth through the block: +1 per '[', -1 per ']', summed from the left.
        __m128i step = _mm_sub_epi8(_mm_and_si128(cO, _mm_set1_epi8(1)), _mm_and_si128(cX, _mm_set1_epi8(1)));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 1));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 2));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 4));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 8));
        const int onTop = arrays[depth];
        if (onTop <= 16 && _mm_movemask_epi8(_mm_cmplt_epi8(step, _mm_set1_epi8(char(1 - onTop)))) != 0) return;
        const int room = JsonScanner::kMaxDepth - depth;
        if (room < 16 && _mm_movemask_epi8(_mm_cmpgt_epi8(step, _mm_set1_epi8(char(room)))) != 0) return;
        alignas(16) signed char level[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(level), step);
        const int last = 31 - __builtin_clz(unsigned(commas));
        // Closing brackets come first where the stretch goes down and then up again; the
        // net change at its last comma leaves arrays (only arrays) opened or closed.
        const int lowest = [&] {
            int low = 0;
            for (int i = 0; i <= last; ++i) low = level[i] < low ? level[i] : low;
            return low;
        }();
        depth += lowest;
        for (int d = lowest; d < level[last]; ++d) {
            ++depth;
            isObject[depth] = 0;
            arrays[depth] = uint16_t(arrays[depth - 1] + 1);
        }
        p += last + 1;
    }
#else
    (void)p, (void)end, (void)depth, (void)isObject, (void)arrays;
#endif
}

}  // namespace

// One loop over the value with the position in a local variable: a save's
// records are mostly short tokens, so the cost per token is what counts.
bool JsonScanner::SkipValue() {
    if (failed_) return false;
    const int base = depth_;
    const char* p = p_;
    const char* const end = end_;
    int depth = depth_;
    const char* error = nullptr;
    auto space = [&] {
        while (p < end && IsSpace(*p)) ++p;
    };
    auto key = [&]() -> bool {
        space();
        std::string_view ignored;
        if ((error = ScanString(p, end, ignored))) return false;
        space();
        if (p >= end || *p != ':') return error = "expected ':'", false;
        ++p;
        return true;
    };
    for (;;) {
        // A value is expected here.
        space();
        if (p >= end) {
            error = "a value is missing";
            break;
        }
        const char c = *p;
        if (c == '{' || c == '[') {
            if (depth >= kMaxDepth) {
                error = "nested deeper than 512 levels";
                break;
            }
            ++depth;
            isObject_[depth] = c == '{';
            arrays_[depth] = c == '{' ? 0 : uint16_t(arrays_[depth - 1] + 1);
            ++p;
            space();
            if (p < end && *p == (c == '{' ? '}' : ']')) {
                ++p;
                --depth;
            } else {
                if (c == '{' && !key()) break;
                continue;
            }
        } else if (c == '"') {
            std::string_view ignored;
            if ((error = ScanString(p, end, ignored))) break;
        } else if (c == 't' || c == 'n') {
            // Four bytes compared at once: "true" and "null" (and "false" below) are most of a save's flags.
            uint32_t word = 0;
            if (end - p >= 4) std::memcpy(&word, p, 4);
            uint32_t expected = 0;
            std::memcpy(&expected, c == 't' ? "true" : "null", 4);
            if (word != expected) {
                error = "an unknown word";
                break;
            }
            p += 4;
        } else if (c == 'f') {
            uint32_t word = 0, expected = 0;
            if (end - p >= 5) std::memcpy(&word, p + 1, 4);
            std::memcpy(&expected, "alse", 4);
            if (word != expected) {
                error = "an unknown word";
                break;
            }
            p += 5;
        } else {
            if (depth > 0 && !isObject_[depth] && IsDigit(c)) {
                const char* before = p;
                SkipNumberRun(p, end, depth, isObject_, arrays_);
                if (p != before) continue;
            }
            if ((error = ScanNumber(p, end))) break;
        }
        // After a value: close what ends here, then pass the comma (and an object's next key).
        for (;;) {
            if (depth == base) {
                p_ = p;
                depth_ = depth;
                first_ = false;
                return true;
            }
            space();
            if (p >= end) {
                error = "an array or object is not closed";
                break;
            }
            if (*p != ',') {
                if (*p == (isObject_[depth] ? '}' : ']')) {
                    ++p;
                    --depth;
                    continue;
                }
                error = isObject_[depth] ? "expected ',' or '}'" : "expected ',' or ']'";
                break;
            }
            ++p;
            if (isObject_[depth] && !key()) break;
            break;
        }
        if (error) break;
    }
    depth_ = depth;
    return FailAt(p, error);
}

std::string JsonScanner::Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // Checked by the scanner: four hex digits, and a high surrogate is followed by "\\u" and a low one.
                uint32_t cp = uint32_t(Hex4(raw.data() + i + 1));
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    const uint32_t low = uint32_t(Hex4(raw.data() + i + 3));
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                Engine::Utf8::Append(out, char32_t(cp));
                break;
            }
            default: out += e; break;
        }
    }
    return out;
}

}  // namespace Platform
