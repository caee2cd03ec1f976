/*
 * Turns UTF-8 bytes into code points and back. Next is the one decoder behind Decode, Length,
 * Split, At and Code16, so they agree on where a character begins and ends. It moves its index
 * forward by at least one byte on each call, which is what lets the loops over the text finish;
 * callers must pass an index inside the text.
 */
#include "platform/Utf8.h"

namespace Platform::Utf8 {
namespace {

// Decodes one character at `i`, advancing it; U+FFFD for a malformed sequence.
char32_t Next(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte sits at i + extra, so that index must exist. A text that is the
    // single byte 0xC8 gives 0 + 1 >= 1 and reads as U+FFFD.
    if (i + size_t(extra) >= s.size()) {  // truncated sequence
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh:
        // 0xC8 0x41 gives U+FFFD and then 'A'.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

// Each continuation byte carries six bits and the lead byte the rest. Ș (536) takes the two-byte
// branch: 536 >> 6 is 8, giving 0xC8, and the low bits 0x18 give 0x98.
void Append(std::string& out, char32_t cp) {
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

std::string Encode(char32_t cp) {
    std::string s;
    Append(s, cp);
    return s;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        Next(text, i);
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

std::string At(std::string_view text, size_t index) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        size_t start = i;
        Next(text, i);
        if (n == index) return std::string(text.substr(start, i - start));
    }
    return "";
}

char16_t Code16(std::string_view character) {
    if (character.empty()) return 0;
    size_t i = 0;
    char32_t cp = Next(character, i);
    return cp <= 0xFFFF ? char16_t(cp) : char16_t(0xFFFD);
}

std::string FromCode16(char16_t code) { return Encode(char32_t(code)); }

}  // namespace Platform::Utf8
