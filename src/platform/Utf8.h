#pragma once
// Letters of UTF-8 text. Wherever the game counts letters it means
// characters (code points), not bytes: "ȘARPE" has five. The word game's
// character grid stores each letter as its 16-bit code (Ș is 536).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Utf8 {

// Number of characters; invalid bytes count one each.
size_t Length(std::string_view text);
// The characters in order, each as its own UTF-8 string.
std::vector<std::string> Split(std::string_view text);
// Character `index` as a string; "" when out of range.
std::string At(std::string_view text, size_t index);
// Decodes into code points (invalid bytes become U+FFFD).
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(char32_t codePoint);
// The 16-bit code of a character (its code point when it fits, else U+FFFD).
char16_t Code16(std::string_view character);
std::string FromCode16(char16_t code);

}  // namespace Platform::Utf8
