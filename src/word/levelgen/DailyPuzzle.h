#pragma once

#include "word/levelgen/CalendarDate.h"
#include "word/levelgen/Level.h"
#include "word/levelgen/WordList.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Levels {

// The puzzle of the day, made on the device from the date alone: the same
// date and word list give the same level everywhere, with no network. It is
// made by the level generator's rules from the common-word list: a wheel of
// six or seven letters (a common word's with one vowel more), a crossword
// on most days and a word list on some, with 6 to 9 words that between them
// need every letter of the wheel. The wheels come in a fixed shuffled
// order, one a day, so no board comes back before every other wheel has
// been played: CycleDays() days, more than a year with the shipped list.
// No day plays a catalogue level's board: those are on a common word's
// letters, or ask for more words.
class DailyPuzzle {
public:
    static constexpr std::size_t FewestWords = 6;  // a day's board words
    static constexpr std::size_t MostWords = 9;

    // How many days pass before a wheel, and so a board, comes back.
    static std::size_t CycleDays(const WordList& commonWords);

    static std::string IdFor(const CalendarDate& date) { return "daily-" + date.ToString(); }

    // `commonWords` holds upper-case words. None, with the reason in `error`,
    // only when the list is too small to give any wheel enough words.
    static std::optional<Level> For(const CalendarDate& date, const WordList& commonWords, std::string& error);
};

}  // namespace Levels
