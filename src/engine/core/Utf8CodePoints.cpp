/*
 * Converts between UTF-8 bytes and code points. Next does the checking and moves the position by
 * at least one byte on each success, which is what lets Decode and Length loop until it answers
 * false.
 */
#include "engine/core/Utf8CodePoints.h"

namespace Engine::Utf8 {

bool Next(std::string_view text, size_t& pos, char32_t& out) {
    if (pos >= text.size()) return false;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra;
    char32_t cp;
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        out = kReplacement;
        ++pos;
        return true;
    }
    // `pos + extra` is the index of the character's last byte: a two-byte lead at index 4 of 5
    // bytes needs index 5, so it is replaced.
    if (pos + size_t(extra) >= text.size()) {  // cut short at the end
        out = kReplacement;
        ++pos;
        return true;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + size_t(i));
        // Only the lead is consumed, so the byte that broke the sequence is read afresh: C8 41
        // gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) {
            out = kReplacement;
            ++pos;
            return true;
        }
        // Each continuation byte adds six bits: C8 98 starts as 8, then (8 << 6) | 0x18 gives
        // 0x218.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        out = kReplacement;
        ++pos;
        return true;
    }
    out = cp;
    pos += size_t(extra) + 1;
    return true;
}

void Decode(std::string_view text, std::vector<char32_t>& out) {
    size_t pos = 0;
    char32_t cp;
    while (Next(text, pos, cp)) out.push_back(cp);
}

size_t Length(std::string_view text) {
    size_t pos = 0, n = 0;
    char32_t cp;
    while (Next(text, pos, cp)) ++n;
    return n;
}

void Append(std::string& out, char32_t cp) {
    // Values that Next would reject are written as U+FFFD, so appended text decodes without
    // errors.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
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

}  // namespace Engine::Utf8
