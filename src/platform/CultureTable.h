#pragma once
// Culture-aware text without ICU, from tables made from ICU by
// tools/culture-tables: what the browser build's Culture uses, where ICU
// would weigh more than the rest of the game. The answers equal ICU's for
// the game's languages (ro, en, es; other locales compare as en):
//   - ToLower / ToUpper: ICU's full case mapping of each character (ß →
//     SS, İ → i̇); context rules (Greek final sigma) are not applied;
//   - Compare: the locale's collation at tertiary strength for Latin
//     letters, general punctuation and combining marks written as their
//     own characters; other characters sort after those, by code point.
// The native tests prove this over every form of the full Romanian
// dictionary and every shipped word. Safe on any thread.

#include <string>
#include <string_view>

namespace Platform::CultureTable {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsLowerCase(std::string_view text);
bool IsWhiteSpace(char32_t cp);
// <0, 0 or >0 as a sorts before, with or after b in `locale`.
int Compare(std::string_view locale, std::string_view a, std::string_view b);
// A byte string whose plain order is Compare's order (for sorting many).
std::string SortKey(std::string_view locale, std::string_view text);

}  // namespace Platform::CultureTable
