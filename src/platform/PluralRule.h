#pragma once
// Which form of its words a language gives a number, read from the number as
// the player sees it ("7", "120", "12.5"), so the words always agree with
// the digits shown.
//
// Romanian: One for 1; Few for 0, 2–19, a number whose last two digits are
// 01–19 (101, 1 019) and any number with a fraction; Other (the form with
// "de": "20 DE CUVINTE") for the rest, whose last two digits are 00 or
// 20–99 (20, 100, 120). English, Spanish and every other language: One for
// 1, Other for the rest. A text that is not a number reads as Other.

#include <string_view>

namespace Platform {

enum class PluralForm { One, Few, Other };

PluralForm PluralFormOf(std::string_view language, std::string_view number);

// The forms a caption in `language` must have ("one", "few", "other").
bool LanguageUsesFew(std::string_view language);

}  // namespace Platform
