#pragma once

#include "word/levelgen/CalendarDate.h"
#include "word/levelgen/Level.h"
#include "word/levelgen/WordList.h"

#include <optional>
#include <string>

namespace Levels {

// The puzzle of the day, made on the device from the date alone: the same
// date and word list give the same level everywhere, with no network. It is
// made by the level generator's rules from the common-word list: a wheel of
// five to seven letters, a crossword on most days and a word list on some.
class DailyPuzzle {
public:
    static std::string IdFor(const CalendarDate& date) { return "daily-" + date.ToString(); }

    // `commonWords` holds upper-case words. None, with the reason in `error`,
    // only when the list is too small to give any wheel enough words.
    static std::optional<Level> For(const CalendarDate& date, const WordList& commonWords, std::string& error);
};

}  // namespace Levels
