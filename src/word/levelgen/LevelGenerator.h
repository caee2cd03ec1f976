#pragma once

#include "word/levelgen/Level.h"
#include "word/levelgen/WordList.h"

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Levels {

// Builds levels from a wheel of letters or from a list of words, using only
// words of the common-word list. The random source is the caller's, so a
// fixed seed gives the same levels every run.
class LevelGenerator {
public:
    struct Request {
        Level::Type type = Level::Type::Grid;
        std::size_t minWords = 2;
        std::size_t maxWords = 12;
        int gridCoins = 1;  // board cells that carry a coin (Grid levels)
        std::string id;
        // Words not to put on the board (upper case), e.g. those the levels
        // just before already ask for.
        std::set<std::string> avoid;
    };

    // How random choices are drawn from the generator's 32-bit output. The
    // standard library's shuffle and distributions differ between library
    // implementations, which is fine for content made once on one machine;
    // a level that every device must make alike (the daily puzzle) draws
    // with the generator's own shuffle instead.
    enum class Draws { Standard, Portable };

    // `commonWords` holds upper-case words.
    LevelGenerator(const WordList& commonWords, std::mt19937& random, Draws draws = Draws::Standard);

    // Every common word of three letters or more spelled from `letters`,
    // longest first.
    std::vector<std::string> SpellableWords(const std::string& letters) const;

    // A level on the wheel `letters`: the words that use every letter, then
    // the longest others that still fit the board, up to `maxWords`.
    std::optional<Level> FromLetters(const std::string& letters, const Request& request, std::string& error);

    // A level holding exactly `words`, on the smallest wheel that spells each.
    std::optional<Level> FromWords(const std::vector<std::string>& words, const Request& request, std::string& error);

    // The letters in an order that spells none of `words`, where possible.
    std::string Shuffle(const std::string& letters, const std::vector<std::string>& words);

private:
    // A number in [0, n) and a shuffle, drawn the way `draws` asks.
    std::size_t Below(std::size_t n);
    template <typename Items>
    void ShuffleAll(Items& items);

    std::optional<Level> Build(const std::string& letters, const std::vector<std::string>& words,
                               const Request& request, std::string& error);
    // Puts `gridCoins` coins on distinct cells of a grid level's words, drawn at random.
    void PlaceGridCoins(Level& level, const std::vector<std::u32string>& words32, int gridCoins);

    const WordList& commonWords;
    std::mt19937& random;
    Draws draws;
};

// A number in [0, n) from the raw 32-bit output, the same with every
// standard library (rejection sampling, so every value is equally likely).
std::size_t PortableBelow(std::mt19937& random, std::size_t n);

}  // namespace Levels
