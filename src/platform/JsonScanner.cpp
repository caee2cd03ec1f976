#include "platform/JsonScanner.h"

#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/JsonReader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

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

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Whether the (well-formed) number does not overflow a double; one too
// small for a double reads as zero and is fine.
bool FitsInDouble(std::string_view number) {
    double value = 0;
    const char* first = number.data() + (number[0] == '-' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, number.data() + number.size(), value);
    if (ec != std::errc::result_out_of_range) return true;
    // Out of range either way: the decimal exponent of the leading digit tells which.
    long exponent = 0;
    size_t i = size_t(first - number.data());
    while (i < number.size() && number[i] == '0') ++i;
    long integerDigits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++integerDigits;
    if (i < number.size() && number[i] == '.') {
        ++i;
        if (integerDigits == 0)
            while (i < number.size() && number[i] == '0') ++i, --integerDigits;
        while (i < number.size() && IsDigit(number[i])) ++i;
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        while (i < number.size() && IsDigit(number[i]) && exponent < 100000) exponent = exponent * 10 + (number[i++] - '0');
        if (negative) exponent = -exponent;
    }
    return integerDigits + exponent <= 0;
}

}  // namespace

JsonScanner::JsonScanner(std::string_view text)
    : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) p_ += 3;
}

bool JsonScanner::Fail(const char* what) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string(what) + " at byte " + std::to_string(Offset());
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
    if (objects_.size() >= size_t(JsonReader::MaxDepth))
        return Fail(("nested deeper than " + std::to_string(JsonReader::MaxDepth) + " levels").c_str());
    const uint16_t below = arraysOnTop_.empty() ? 0 : arraysOnTop_.back();
    objects_.push_back(isObject);
    arraysOnTop_.push_back(isObject ? 0 : uint16_t(below + 1));
    ++p_;
    first_ = true;
    return true;
}

bool JsonScanner::BeginObject() {
    if (Peek() != '{') return failed_ ? false : Fail("expected an object");
    return Open(true);
}

bool JsonScanner::BeginArray() {
    if (Peek() != '[') return failed_ ? false : Fail("expected an array");
    return Open(false);
}

bool JsonScanner::NextKey(std::string_view& rawKey) {
    if (failed_ || objects_.empty() || !objects_.back()) return Fail("not in an object");
    SkipSpace();
    if (p_ < end_ && *p_ == '}' && first_) {
        ++p_;
        objects_.pop_back();
        arraysOnTop_.pop_back();
        first_ = false;
        return false;
    }
    if (!first_) {
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            objects_.pop_back();
            arraysOnTop_.pop_back();
            return false;
        }
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or '}'");
        ++p_;
        SkipSpace();
    }
    first_ = false;
    if (!ScanString(rawKey)) return false;
    SkipSpace();
    if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
    ++p_;
    return true;
}

bool JsonScanner::NextItem() {
    if (failed_ || objects_.empty() || objects_.back()) return Fail("not in an array");
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
        ++p_;
        objects_.pop_back();
        arraysOnTop_.pop_back();
        first_ = false;
        return false;
    }
    if (!first_) {
        if (p_ >= end_ || *p_ != ',') return Fail("expected ',' or ']'");
        ++p_;
    }
    first_ = false;
    return true;
}

bool JsonScanner::ScanString(std::string_view& raw) {
    if (p_ >= end_ || *p_ != '"') return Fail("expected a text");
    const char* start = ++p_;
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while none is a quote, a backslash, a control character or non-ASCII.
        while (end_ - p_ >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));  // signed: also every byte from 0x80
            const int mask = _mm_movemask_epi8(special);
            if (mask == 0) {
                p_ += 16;
                continue;
            }
            p_ += __builtin_ctz(unsigned(mask));
            break;
        }
#endif
        while (p_ < end_ && static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x80 &&
               *p_ != '"' && *p_ != '\\')
            ++p_;
        if (p_ >= end_) return Fail("a text is not closed");
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            raw = std::string_view(start, size_t(p_ - start));
            ++p_;
            return true;
        }
        if (c == '\\') {
            if (end_ - p_ < 2) return Fail("a text is not closed");
            const char e = p_[1];
            if (e == 'u') {
                if (end_ - p_ < 6) return Fail("a text is not closed");
                const int unit = Hex4(p_ + 2);
                if (unit < 0) return Fail("a \\u escape needs four hex digits");
                p_ += 6;
                if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("a low surrogate without a high one");
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return Fail("a high surrogate without a low one");
                    const int low = Hex4(p_ + 2);
                    if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without a low one");
                    p_ += 6;
                }
                continue;
            }
            if (std::strchr("\"\\/bfnrt", e) == nullptr || e == '\0') return Fail("an unknown escape");
            p_ += 2;
            continue;
        }
        if (c < 0x20) return Fail("a control character inside a text");
        const size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(p_), size_t(end_ - p_));
        if (length == 0) return Fail("a text that is not UTF-8");
        p_ += length;
    }
}

bool JsonScanner::ScanNumber() {
    const char* p = p_;
    if (p < end_ && *p == '-') ++p;
    if (p >= end_ || !IsDigit(*p)) return Fail("a malformed number");
    if (*p == '0') {
        ++p;
    } else {
        while (p < end_ && IsDigit(*p)) ++p;
    }
    if (p < end_ && *p == '.') {
        ++p;
        if (p >= end_ || !IsDigit(*p)) return Fail("a malformed number");
        while (p < end_ && IsDigit(*p)) ++p;
    }
    const bool exponent = p < end_ && (*p == 'e' || *p == 'E');
    if (exponent) {
        ++p;
        if (p < end_ && (*p == '+' || *p == '-')) ++p;
        if (p >= end_ || !IsDigit(*p)) return Fail("a malformed number");
        while (p < end_ && IsDigit(*p)) ++p;
    }
    // A number too large for a double (beyond about 1.8e308) is refused, as
    // the tree reader refuses it; only one with an exponent or 300 digits can be.
    const std::string_view number(p_, size_t(p - p_));
    if ((exponent || number.size() > 300) && !FitsInDouble(number)) return Fail("a number too large");
    p_ = p;
    return true;
}

bool JsonScanner::ScanLiteral(std::string_view word) {
    if (size_t(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
        return Fail("an unknown word");
    p_ += word.size();
    return true;
}

bool JsonScanner::SkipScalar() {
    std::string_view ignored;
    switch (*p_) {
        case '"': return ScanString(ignored);
        case 't': return ScanLiteral("true");
        case 'f': return ScanLiteral("false");
        case 'n': return ScanLiteral("null");
        default: return ScanNumber();
    }
}

bool JsonScanner::ReadRawString(std::string_view& raw) {
    if (failed_) return false;
    SkipSpace();
    return ScanString(raw);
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
    if (!ScanNumber()) return false;
    raw = std::string_view(start, size_t(p_ - start));
    return true;
}

bool JsonScanner::ReadBool(bool& out) {
    if (failed_) return false;
    SkipSpace();
    if (p_ < end_ && *p_ == 't') return ScanLiteral("true") && (out = true, true);
    if (p_ < end_ && *p_ == 'f') return ScanLiteral("false") && (out = false, true);
    return Fail("expected true or false");
}

bool JsonScanner::Finish() {
    if (failed_) return false;
    SkipSpace();
    if (p_ != end_) return Fail("text after the end of the value");
    return true;
}

// Passes over the longest stretch from here (a number just after a comma or
// an opening bracket, inside an array) made of small integers, commas and
// brackets that ends with a comma, sixteen bytes at a time: a board's rows of
// character codes. It takes only blocks it can check whole (every byte a
// digit, a comma or a bracket; a comma only after a digit or a closing
// bracket; no number with a leading zero; no bracket closing the array the
// stretch started in) and leaves everything else to the byte-by-byte path,
// which also gives any error. False when it took nothing.
bool JsonScanner::SkipNumberRun() {
#if defined(__SSE2__)
    bool took = false;
    while (end_ - p_ >= 17 && (p_[-1] == ',' || p_[-1] == '[')) {
        const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
        const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ - 1));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_ + 1));
        auto digit = [](__m128i v) {
            const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
            return _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
        };
        auto is = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const __m128i cD = digit(cur), cC = is(cur, ','), cO = is(cur, '['), cX = is(cur, ']');
        const __m128i pD = digit(prev), pC = is(prev, ','), pO = is(prev, '['), pX = is(prev, ']');
        const __m128i inClass = _mm_or_si128(_mm_or_si128(cD, cC), _mm_or_si128(cO, cX));
        if (_mm_movemask_epi8(inClass) != 0xFFFF) break;
        // Pairs that cannot follow each other in an array of arrays of integers.
        __m128i bad = _mm_or_si128(_mm_and_si128(pC, _mm_or_si128(cC, cX)), _mm_and_si128(pO, cC));
        bad = _mm_or_si128(bad, _mm_and_si128(pX, _mm_or_si128(cD, cO)));
        bad = _mm_or_si128(bad, _mm_and_si128(pD, cO));
        // A zero starting a number and followed by a digit.
        bad = _mm_or_si128(bad, _mm_andnot_si128(pD, _mm_and_si128(is(cur, '0'), digit(next))));
        if (_mm_movemask_epi8(bad) != 0) break;
        const int commas = _mm_movemask_epi8(cC);
        if (commas == 0) break;
        // Depth through the block: +1 per '[', -1 per ']', summed from the left.
        __m128i step = _mm_sub_epi8(_mm_and_si128(cO, _mm_set1_epi8(1)), _mm_and_si128(cX, _mm_set1_epi8(1)));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 1));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 2));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 4));
        step = _mm_add_epi8(step, _mm_slli_si128(step, 8));
        const int arrays = arraysOnTop_.back();
        if (arrays <= 16 && _mm_movemask_epi8(_mm_cmplt_epi8(step, _mm_set1_epi8(char(1 - arrays)))) != 0) break;
        const int room = JsonReader::MaxDepth - int(objects_.size());
        if (room < 16 && _mm_movemask_epi8(_mm_cmpgt_epi8(step, _mm_set1_epi8(char(room)))) != 0) break;
        alignas(16) signed char depth[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(depth), step);
        const int last = 31 - __builtin_clz(unsigned(commas));
        for (int change = depth[last]; change > 0; --change) {
            objects_.push_back(false);
            arraysOnTop_.push_back(uint16_t(arraysOnTop_.back() + 1));
        }
        for (int change = depth[last]; change < 0; ++change) {
            objects_.pop_back();
            arraysOnTop_.pop_back();
        }
        p_ += last + 1;
        took = true;
    }
    return took;
#else
    return false;
#endif
}

bool JsonScanner::SkipValue() {
    if (failed_) return false;
    const size_t base = objects_.size();
    for (;;) {
        // A value is expected here.
        SkipSpace();
        if (p_ >= end_) return Fail("a value is missing");
        const char c = *p_;
        if (c == '{' || c == '[') {
            if (!Open(c == '{')) return false;
            SkipSpace();
            if (p_ < end_ && *p_ == (c == '{' ? '}' : ']')) {
                ++p_;
                objects_.pop_back();
                arraysOnTop_.pop_back();
                if (!CloseAfterValue(base)) return false;
                if (objects_.size() == base) break;
                continue;
            }
            if (c == '{') {
                std::string_view key;
                if (!ScanString(key)) return false;
                SkipSpace();
                if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
                ++p_;
            }
            continue;
        }
        if (IsDigit(c) && !objects_.empty() && !objects_.back() && SkipNumberRun()) continue;
        if (!SkipScalar()) return false;
        if (!CloseAfterValue(base)) return false;
        if (objects_.size() == base) break;
    }
    first_ = false;
    return true;
}

// After a value inside SkipValue: closes every container that ends here and
// passes the comma (and, in an object, the next key and colon) before the
// next value. Stops when the containers SkipValue opened are all closed.
bool JsonScanner::CloseAfterValue(size_t base) {
    while (objects_.size() > base) {
        SkipSpace();
        if (p_ >= end_) return Fail("an array or object is not closed");
        const bool inObject = objects_.back();
        if (*p_ == (inObject ? '}' : ']')) {
            ++p_;
            objects_.pop_back();
            arraysOnTop_.pop_back();
            continue;
        }
        if (*p_ != ',') return Fail(inObject ? "expected ',' or '}'" : "expected ',' or ']'");
        ++p_;
        if (inObject) {
            SkipSpace();
            std::string_view key;
            if (!ScanString(key)) return false;
            SkipSpace();
            if (p_ >= end_ || *p_ != ':') return Fail("expected ':'");
            ++p_;
        }
        return true;
    }
    return true;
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
                AppendUtf8(out, cp);
                break;
            }
            default: out += e; break;
        }
    }
    return out;
}

}  // namespace Platform
