/*
 * Splits text into letters and converts between a letter and its 16-bit code, leaving the decoding
 * to the engine. Split and At cut the original bytes between two positions of the engine's
 * decoder, so a malformed byte comes back as it was, not as U+FFFD.
 */
#include "platform/Utf8Letters.h"

#include "engine/core/Utf8CodePoints.h"

namespace Platform::Utf8 {

size_t Length(std::string_view text) { return Engine::Utf8::Length(text); }

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> out;
    size_t pos = 0, start = 0;
    char32_t cp;
    while (Engine::Utf8::Next(text, pos, cp)) {
        out.emplace_back(text.substr(start, pos - start));
        start = pos;
    }
    return out;
}

std::string At(std::string_view text, size_t index) {
    size_t pos = 0, start = 0, n = 0;
    char32_t cp;
    while (Engine::Utf8::Next(text, pos, cp)) {
        // Index 0 matches on the first pass because n is compared before it is raised.
        if (n++ == index) return std::string(text.substr(start, pos - start));
        start = pos;
    }
    return "";
}

char16_t Code16(std::string_view character) {
    size_t pos = 0;
    char32_t cp;
    if (!Engine::Utf8::Next(character, pos, cp)) return 0;
    return cp <= 0xFFFF ? char16_t(cp) : char16_t(Engine::Utf8::kReplacement);
}

std::string FromCode16(char16_t code) {
    std::string out;
    Engine::Utf8::Append(out, char32_t(code));
    return out;
}

}  // namespace Platform::Utf8
