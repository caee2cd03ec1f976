#pragma once

#include "Level.h"
#include "Problem.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Levels {

// The rules the catalogue keeps across its levels, beside those each level
// keeps on its own: a player meets new boards, short words that do not come
// back level after level, and packs that never get easier.
namespace CatalogueRules {

// The first levels, which saved progress names by id, are kept as they were
// first made: a rule broken only among them is advice.
constexpr std::size_t KeptLevels = 300;

// Two levels fewer than this apart must not share RepeatWords board words
// or more when those are half the smaller board or more.
constexpr std::size_t RepeatDistance = 30;
constexpr std::size_t RepeatWords = 3;
// No board word on more levels than this in the whole catalogue, nor on two
// levels fewer than WordGap apart.
constexpr std::size_t MostLevelsPerWord = 20;
constexpr std::size_t WordGap = 5;

// One level in play order, with the file it came from and its pack.
struct PlacedLevel {
    std::string file;
    std::size_t pack = 0;
    Level level;
};

// The number of board words two levels share.
std::size_t SharedWords(const Level& a, const Level& b);
// Whether two levels share enough board words to feel like one board twice.
bool TooAlike(const Level& a, const Level& b);

// A pack's difficulty: the mean, over its levels, of the wheel's letters,
// of the board words and of the board words' mean length in letters.
struct PackDifficulty {
    double wheelLetters = 0;
    double boardWords = 0;
    double wordLength = 0;
};
PackDifficulty DifficultyOf(const std::vector<const Level*>& levels);

// Levels fewer than RepeatDistance apart that are TooAlike.
void CheckRepeats(const std::vector<PlacedLevel>& levels, std::size_t keptLevels, Problems& problems);
// Words on more than MostLevelsPerWord levels, or on two levels fewer than WordGap apart.
void CheckWordSpread(const std::vector<PlacedLevel>& levels, std::size_t keptLevels, Problems& problems);
// Each pack at least as hard as the one before it by all three measures.
void CheckPackDifficulty(const std::vector<PlacedLevel>& levels, const std::vector<std::string>& packNames,
                         Problems& problems);

}  // namespace CatalogueRules

}  // namespace Levels
