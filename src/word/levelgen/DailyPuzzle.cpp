/*
 * Turns a date into one level by seeding a random engine from it and handing that engine, by
 * reference, to a level generator set to portable draws. The same engine also picks list or
 * crossword, the wheel size and the first wheel to try, so all choices come off one stream.
 * Adding, dropping or reordering a draw therefore changes the levels that dates give.
 */
#include "word/levelgen/DailyPuzzle.h"

#include "word/levelgen/LevelGenerator.h"
#include "word/levelgen/Text.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace Levels {

namespace {

struct Shape {
    std::size_t wheel;
    std::size_t minWords;
    std::size_t maxWords;
};

constexpr Shape Shapes[] = {{5, 4, 7}, {6, 5, 9}, {7, 6, 10}};
constexpr std::size_t ListDaysOutOf = 5;  // one day in five, on average, is a list
constexpr std::size_t ListMostWords = 8;
constexpr int WheelsTried = 200;

// 2026-12-24 enters the mix as 20261224. The steps are unsigned 32-bit and wrap on overflow, so
// the seed is the same on every platform.
std::uint32_t SeedFor(const CalendarDate& date)
{
    // A fixed mix of the date's digits: nearby dates give unrelated seeds.
    std::uint32_t x = static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day);
    x ^= 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The list's words of `size` letters, one per set of letters, in list order.
std::vector<std::string> WheelsOf(const WordList& commonWords, std::size_t size)
{
    std::vector<std::string> wheels;
    std::set<std::u32string> seen;
    for (const std::string& word : commonWords.Words()) {
        if (Text::LetterCount(word) != size)
            continue;
        std::u32string letters = Text::ToCodePoints(word);
        // Sorting gives anagrams the same key, so only the first of them in the list becomes a
        // wheel.
        std::sort(letters.begin(), letters.end());
        if (seen.insert(letters).second)
            wheels.push_back(word);
    }
    return wheels;
}

}  // namespace

std::optional<Level> DailyPuzzle::For(const CalendarDate& date, const WordList& commonWords, std::string& error)
{
    std::mt19937 random(SeedFor(date));
    LevelGenerator generator(commonWords, random, LevelGenerator::Draws::Portable);
    const bool list = PortableBelow(random, ListDaysOutOf) == 0;
    const std::size_t first = PortableBelow(random, std::size(Shapes));

    // The day's wheel size first; should the list give it no wheel, the
    // other sizes in turn.
    for (std::size_t s = 0; s < std::size(Shapes); ++s) {
        // With first = 2 the sizes are tried as 7, 5, 6.
        const Shape& shape = Shapes[(first + s) % std::size(Shapes)];
        const std::vector<std::string> wheels = WheelsOf(commonWords, shape.wheel);
        if (wheels.empty())
            continue;
        LevelGenerator::Request request;
        request.type = list ? Level::Type::List : Level::Type::Grid;
        request.minWords = shape.minWords;
        // A list day on seven letters is capped at 8 words instead of 10.
        request.maxWords = list ? std::min(shape.maxWords, ListMostWords) : shape.maxWords;
        request.gridCoins = 2;
        request.id = IdFor(date);
        const std::size_t start = PortableBelow(random, wheels.size());
        // Capped at the number of wheels, so the walk from start, which wraps round at the end,
        // tries no wheel twice.
        const int tries = std::min<int>(WheelsTried, static_cast<int>(wheels.size()));
        for (int t = 0; t < tries; ++t) {
            std::string reason;
            auto level = generator.FromLetters(wheels[(start + static_cast<std::size_t>(t)) % wheels.size()], request, reason);
            if (level)
                return level;
        }
    }
    error = "no wheel of five to seven letters gives enough common words for " + date.ToString();
    return std::nullopt;
}

}  // namespace Levels
