// The browser build's Levels::Text (see Text.cpp, the desktop's, on ICU):
// the same answers from the culture tables, which the native tests prove
// equal to ICU's over the Romanian dictionary.

#include <algorithm>
#include <map>

#include "engine/core/Utf8CodePoints.h"
#include "platform/CultureTable.h"
#include "word/levelgen/Text.h"

namespace Levels::Text {

std::u32string ToCodePoints(std::string_view utf8)
{
    std::u32string result;
    std::size_t pos = 0;
    char32_t c;
    // A malformed sequence becomes U+FFFD, as on the desktop.
    while (pos < utf8.size()) {
        Engine::Utf8::Next(utf8, pos, c);
        result.push_back(c);
    }
    return result;
}

std::string ToUtf8(std::u32string_view codePoints)
{
    std::string result;
    for (char32_t c : codePoints)
        result += ToUtf8(c);
    return result;
}

std::string ToUtf8(char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return "\xEF\xBF\xBD";
    std::string result;
    Engine::Utf8::Append(result, codePoint);
    return result;
}

std::size_t LetterCount(std::string_view utf8)
{
    return ToCodePoints(utf8).size();
}

std::string ToUpper(std::string_view utf8)
{
    return Platform::CultureTable::ToUpper(utf8);
}

std::string ToLower(std::string_view utf8)
{
    return Platform::CultureTable::ToLower(utf8);
}

bool SpelledFrom(std::u32string_view word, std::u32string_view letters)
{
    std::map<char32_t, int> available;
    for (char32_t c : letters)
        ++available[c];
    return std::all_of(word.begin(), word.end(), [&](char32_t c) { return available[c]-- > 0; });
}

}  // namespace Levels::Text
