#pragma once
// The language the quiz plays in: the one the player picked on the quiz menu,
// kept in the settings store across runs, or, until a pick, the device's
// (Romanian, Spanish, and English for every other language).

#include <string>
#include <string_view>

namespace Brainfair {

inline constexpr const char* kQuizLanguageKey = "QuizLanguage";

// "ro", "en" or "es". A stored value that is none of them is logged and the
// device's language stands in.
std::string QuizLanguage();
// Keeps `code` ("ro", "en" or "es") as the player's pick; any other code is
// logged and changes nothing.
void ChooseQuizLanguage(std::string_view code);

}  // namespace Brainfair
