/*
 * Converts between UTF-8 and code points and changes case by Romanian rules, using ICU. Comparing
 * and counting happen on code points, so callers convert first, and LetterCount does so on each
 * call. Broken input is replaced by U+FFFD in both directions instead of being reported.
 */
#include "word/levelgen/Text.h"

#include <algorithm>
#include <map>

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Levels::Text {

std::u32string ToCodePoints(std::string_view utf8)
{
    std::u32string result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    int32_t offset = 0;
    while (offset < length) {
        UChar32 c = 0;
        // Moves offset past the bytes it read, also for a malformed sequence, so the loop ends.
        // Such a sequence sets c to a negative value.
        U8_NEXT(bytes, offset, length, c);
        // A malformed sequence becomes U+FFFD, which no word list contains,
        // so a broken file shows up as a misspelled word instead of a crash.
        result.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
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
    uint8_t buffer[U8_MAX_LENGTH] = {};
    int32_t length = 0;
    UBool error = false;
    // Sets error for a surrogate or a value above 0x10FFFF, which UTF-8 cannot carry.
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(codePoint), error);
    if (error)
        return "\xEF\xBF\xBD";
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::size_t LetterCount(std::string_view utf8)
{
    return ToCodePoints(utf8).size();
}

namespace {

// Built on first use and then shared by both case functions.
const icu::Locale& Romanian()
{
    static const icu::Locale locale("ro", "RO");
    return locale;
}

}  // namespace

std::string ToUpper(std::string_view utf8)
{
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string result;
    text.toUpper(Romanian()).toUTF8String(result);
    return result;
}

std::string ToLower(std::string_view utf8)
{
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string result;
    text.toLower(Romanian()).toUTF8String(result);
    return result;
}

// Each letter used lowers its count. ANA fails on the wheel ANB because the second A finds 0 left;
// a letter not on the wheel starts at 0 and fails at once. An empty word passes.
bool SpelledFrom(std::u32string_view word, std::u32string_view letters)
{
    std::map<char32_t, int> available;
    for (char32_t c : letters)
        ++available[c];
    return std::all_of(word.begin(), word.end(), [&](char32_t c) { return available[c]-- > 0; });
}

}  // namespace Levels::Text
