#pragma once

#include <string>
#include <string_view>

// Romanian text helpers for the content tools. Words are UTF-8; letters are
// counted and compared as code points, so Ș is one letter, not two bytes.
namespace Levels::Text {

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);

// Number of letters (code points) in a word.
std::size_t LetterCount(std::string_view utf8);

// Romanian case mapping (Ă Â Î Ș Ț and their small forms).
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

// True when every letter of `word` is on the wheel `letters`, each wheel
// letter used at most once.
bool SpelledFrom(std::u32string_view word, std::u32string_view letters);

}  // namespace Levels::Text
