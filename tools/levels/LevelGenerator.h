#pragma once

#include "Level.h"
#include "WordList.h"

#include <optional>
#include <random>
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
    };

    // `commonWords` holds upper-case words.
    LevelGenerator(const WordList& commonWords, std::mt19937& random);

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
    std::optional<Level> Build(const std::string& letters, const std::vector<std::string>& words,
                               const Request& request, std::string& error);

    const WordList& commonWords;
    std::mt19937& random;
};

}  // namespace Levels
