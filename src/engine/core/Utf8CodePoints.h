#pragma once
// UTF-8 text as the characters (code points) it holds: the game counts and
// draws letters, and "Ș" is one letter of two bytes. Malformed bytes read as
// U+FFFD, one per byte, so bad input never stops a loop or reads past the end.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `pos`, moving `pos` past it. False at the end.
bool Next(std::string_view text, size_t& pos, char32_t& out);
// All code points of `text`, appended to `out`.
void Decode(std::string_view text, std::vector<char32_t>& out);
size_t Length(std::string_view text);
void Append(std::string& out, char32_t codePoint);

}  // namespace Engine::Utf8
