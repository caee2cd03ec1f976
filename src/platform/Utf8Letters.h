#pragma once
// Letters of UTF-8 text, for the game code. Wherever the game counts letters
// it means characters (code points), not bytes: "ȘARPE" has five. The word
// game's character grid stores each letter as its 16-bit code (Ș is 536).
// Decoding is the engine's (malformed bytes read as U+FFFD, one per byte).

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Utf8 {

size_t Length(std::string_view text);
// The characters in order, each as its own UTF-8 string.
std::vector<std::string> Split(std::string_view text);
// Character `index` as a string; "" when out of range.
std::string At(std::string_view text, size_t index);
// The 16-bit code of the first character of `character` (0 for ""; U+FFFD
// for a character beyond the 16-bit range, which no game letter is).
char16_t Code16(std::string_view character);
// The character with that 16-bit code as UTF-8 (a lone surrogate gives U+FFFD).
std::string FromCode16(char16_t code);

}  // namespace Platform::Utf8
