#include "platform/JsonTokens.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "platform/JsonScanner.h"

namespace Platform::JsonTokens {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The decimal order of the number's value: it is below 10^order and, but
// for zero, at least 10^(order-1); `nonZero` says whether it is not zero.
long DecimalOrder(std::string_view number, bool& nonZero) {
    size_t i = number[0] == '-' ? 1 : 0;
    while (i < number.size() && number[i] == '0') ++i;
    long order = 0;
    nonZero = false;
    while (i < number.size() && IsDigit(number[i])) ++i, ++order, nonZero = true;
    if (i < number.size() && number[i] == '.') {
        ++i;
        if (!nonZero)
            while (i < number.size() && number[i] == '0') ++i, --order;
        while (i < number.size() && IsDigit(number[i])) nonZero = nonZero || number[i] != '0', ++i;
    }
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
    return order + exponent;
}

#if defined(__SSE2__)
__m128i DigitBytes(__m128i v) {
    const __m128i d = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    return _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
}
__m128i Bytes(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }

// The commas of the sixteen bytes at `p` when the block can be checked
// whole (see SkipNumberRun), else 0; `opens` and `closes` mark its brackets.
int CheckedBlockCommas(const char* p, __m128i& opens, __m128i& closes) {
    const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i cD = DigitBytes(cur), cC = Bytes(cur, ','), cO = Bytes(cur, '['), cX = Bytes(cur, ']');
    const __m128i inClass = _mm_or_si128(_mm_or_si128(cD, cC), _mm_or_si128(cO, cX));
    if (_mm_movemask_epi8(inClass) != 0xFFFF) return 0;
    const __m128i pD = DigitBytes(prev), pC = Bytes(prev, ','), pO = Bytes(prev, '['), pX = Bytes(prev, ']');
    // Pairs that cannot follow each other in arrays of integers.
    __m128i bad = _mm_or_si128(_mm_and_si128(pC, _mm_or_si128(cC, cX)), _mm_and_si128(pO, cC));
    bad = _mm_or_si128(bad, _mm_and_si128(pX, _mm_or_si128(cD, cO)));
    bad = _mm_or_si128(bad, _mm_and_si128(pD, cO));
    // A zero starting a number and followed by a digit.
    bad = _mm_or_si128(bad, _mm_andnot_si128(pD, _mm_and_si128(Bytes(cur, '0'), DigitBytes(next))));
    if (_mm_movemask_epi8(bad) != 0) return 0;
    opens = cO;
    closes = cX;
    return _mm_movemask_epi8(cC);
}

// The depth at each byte of a block from its start: +1 per '[', -1 per ']', summed from the left.
__m128i RunningDepth(__m128i opens, __m128i closes) {
    __m128i step = _mm_sub_epi8(_mm_and_si128(opens, _mm_set1_epi8(1)), _mm_and_si128(closes, _mm_set1_epi8(1)));
    step = _mm_add_epi8(step, _mm_slli_si128(step, 1));
    step = _mm_add_epi8(step, _mm_slli_si128(step, 2));
    step = _mm_add_epi8(step, _mm_slli_si128(step, 4));
    return _mm_add_epi8(step, _mm_slli_si128(step, 8));
}
#endif

}  // namespace

int Hex4(const char* p) {
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        int h = HexValue(p[i]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// The decimal order of its leading digit settles all but numbers from 1e308
// to 1e309, which are read (in the classic locale, whatever the device's) to see.
bool FitsInDouble(std::string_view number) {
    bool nonZero = false;
    const long order = DecimalOrder(number, nonZero);
    if (!nonZero || order <= 308) return true;
    if (order >= 310) return false;
    std::istringstream in{std::string(number)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return !in.fail() && std::isfinite(value);
}

const char* ScanEscape(const char*& p, const char* end, const char* start) {
    auto unclosed = [&] {
        p = start - 1;  // a text that never closes is reported where it opens
        return "a text is not closed";
    };
    if (end - p < 2) return unclosed();
    const char e = p[1];
    if (e != 'u') {
        if (e == '\0' || std::strchr("\"\\/bfnrt", e) == nullptr) return "an unknown escape";
        p += 2;
        return nullptr;
    }
    if (end - p < 6) return unclosed();
    const int unit = Hex4(p + 2);
    if (unit < 0) return "a \\u escape needs four hex digits";
    if (unit >= 0xDC00 && unit <= 0xDFFF) return "a low surrogate without a high one";
    p += 6;
    if (unit < 0xD800 || unit > 0xDBFF) return nullptr;
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u') return "a high surrogate without a low one";
    const int low = Hex4(p + 2);
    if (low < 0xDC00 || low > 0xDFFF) return "a high surrogate without a low one";
    p += 6;
    return nullptr;
}

void SkipNumberRun(const char*& p, const char* end, int& depth, uint8_t* isObject, uint16_t* arrays) {
#if defined(__SSE2__)
    while (end - p >= 17 && (p[-1] == ',' || p[-1] == '[')) {
        __m128i opens, closes;
        const int commas = CheckedBlockCommas(p, opens, closes);
        if (commas == 0) return;
        const __m128i step = RunningDepth(opens, closes);
        const int onTop = arrays[depth];
        if (onTop <= 16 && _mm_movemask_epi8(_mm_cmplt_epi8(step, _mm_set1_epi8(char(1 - onTop)))) != 0) return;
        const int room = JsonScanner::kMaxDepth - depth;
        if (room < 16 && _mm_movemask_epi8(_mm_cmpgt_epi8(step, _mm_set1_epi8(char(room)))) != 0) return;
        alignas(16) signed char level[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(level), step);
        const int last = 31 - __builtin_clz(unsigned(commas));
        // Closing brackets come first where the stretch goes down and then up again; the
        // net change at its last comma leaves arrays (only arrays) opened or closed.
        int lowest = 0;
        for (int i = 0; i <= last; ++i) lowest = level[i] < lowest ? level[i] : lowest;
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

}  // namespace Platform::JsonTokens
