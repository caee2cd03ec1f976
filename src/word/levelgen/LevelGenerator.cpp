/*
 * Turns a wheel of letters, or a list of words, into a finished level. One entry point picks words
 * for a given wheel and the other works out a wheel for given words; both hand over to Build,
 * which orders the letters and then fills either a plain list or a crossword with coins. Every
 * random choice draws on the caller's generator, so the number and order of draws are part of the
 * result: an extra draw, or two swapped steps, gives other levels for the same seed.
 */
#include "word/levelgen/LevelGenerator.h"

#include "word/levelgen/GridLayout.h"
#include "word/levelgen/Text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace Levels {

LevelGenerator::LevelGenerator(const WordList& commonWords, std::mt19937& random, Draws draws)
    : commonWords(commonWords)
    , random(random)
    , draws(draws)
{
}

std::size_t PortableBelow(std::mt19937& random, std::size_t n)
{
    // With one choice or none the answer is 0 and no draw is spent.
    if (n <= 1)
        return 0;
    const std::uint64_t range = std::uint64_t(std::mt19937::max()) + 1;
    // The largest multiple of n that fits the range; values from there up are drawn again, since
    // they would favour the small remainders. For n = 6 the range 4294967296 leaves 4 over, so
    // limit is 4294967292 and just the top four values are rejected.
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = random();
    while (value >= limit)
        value = random();
    return static_cast<std::size_t>(value % n);
}

std::size_t LevelGenerator::Below(std::size_t n)
{
    if (draws == Draws::Portable)
        return PortableBelow(random, n);
    // The distribution's bounds are inclusive, hence n - 1; n must be at least 1 here.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

template <typename Items>
void LevelGenerator::ShuffleAll(Items& items)
{
    if (draws == Draws::Standard) {
        std::shuffle(items.begin(), items.end(), random);
        return;
    }
    // Walks from the back, swapping each item with one at or before it, itself included. Three
    // items take a draw below 3, then one below 2.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[PortableBelow(random, i)]);
}

std::vector<std::string> LevelGenerator::SpellableWords(const std::string& letters) const
{
    // The list is upper case and compared as written, so the wheel is raised to match.
    const std::u32string wheel = Text::ToCodePoints(Text::ToUpper(letters));
    std::vector<std::string> found;
    for (const std::string& word : commonWords.Words()) {
        const std::u32string letters32 = Text::ToCodePoints(word);
        if (letters32.size() >= 3 && letters32.size() <= wheel.size() && Text::SpelledFrom(letters32, wheel))
            found.push_back(word);
    }
    // Lengths are counted in letters, not bytes, so Ș does not make a word longer. Being stable,
    // the sort leaves words of equal length in list order.
    std::stable_sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return Text::LetterCount(a) > Text::LetterCount(b);
    });
    return found;
}

std::optional<Level> LevelGenerator::FromLetters(const std::string& letters, const Request& request, std::string& error)
{
    const std::string wheel = Text::ToUpper(letters);
    std::vector<std::string> candidates = SpellableWords(wheel);
    // Shuffle within each length so that repeated runs with other seeds vary
    // the shorter words, then keep the longest words first.
    ShuffleAll(candidates);
    // Only a stable sort will do: it keeps the shuffled order within a length, and it orders ties
    // alike with every standard library, which Portable draws rely on.
    std::stable_sort(candidates.begin(), candidates.end(), [](const std::string& a, const std::string& b) {
        return Text::LetterCount(a) > Text::LetterCount(b);
    });

    std::vector<std::string> chosen;
    std::vector<std::u32string> chosen32;
    // A greedy pass: a word that does not fit is dropped for good, but shorter ones after it still
    // get their turn.
    for (const std::string& word : candidates) {
        if (chosen.size() >= request.maxWords)
            break;
        if (request.avoid.contains(word))
            continue;
        const std::u32string word32 = Text::ToCodePoints(word);
        if (request.type == Level::Type::Grid) {
            // The whole set is laid out afresh with the new word, so earlier words may move;
            // `chosen` only ever grows to a set for which a layout was found.
            std::vector<std::u32string> trial = chosen32;
            trial.push_back(word32);
            // A quick look suffices here; the final layout searches harder.
            GridLayout::Options quick;
            // A tenth of the default budget, because this search runs for each candidate tried.
            quick.nodeBudget = 20000;
            if (!GridLayout::Find(trial, quick))
                continue;
        }
        chosen.push_back(word);
        chosen32.push_back(word32);
    }
    if (chosen.size() < request.minWords) {
        error = "only " + std::to_string(chosen.size()) + " common words fit from the letters " + wheel + ", "
                + std::to_string(request.minWords) + " wanted";
        return std::nullopt;
    }
    return Build(wheel, chosen, request, error);
}

// Takes the words as given: `avoid` and `minWords` play no part here, and a single word outside
// the common list refuses the whole request.
std::optional<Level> LevelGenerator::FromWords(const std::vector<std::string>& words, const Request& request, std::string& error)
{
    // The wheel holds each letter as often as the word that needs it most.
    std::map<char32_t, std::size_t> needed;
    std::vector<std::string> upper;
    for (const std::string& word : words) {
        upper.push_back(Text::ToUpper(word));
        std::map<char32_t, std::size_t> counts;
        for (char32_t c : Text::ToCodePoints(upper.back()))
            ++counts[c];
        // The highest count wins, not the sum. CASA needs A twice, C and S once; SAC adds nothing,
        // so the two share the wheel AACS.
        for (const auto& [letter, count] : counts)
            needed[letter] = std::max(needed[letter], count);
    }
    std::u32string wheel;
    for (const auto& [letter, count] : needed)
        wheel.append(count, letter);
    for (const std::string& word : upper) {
        if (!commonWords.Contains(word)) {
            error = word + " is not in the common-word list";
            return std::nullopt;
        }
    }
    return Build(Text::ToUtf8(wheel), upper, request, error);
}

// Redraws until the order is none of the words, at most 64 times. The last order is returned even
// if it still spells one, so the caller has to check, as Build does.
std::string LevelGenerator::Shuffle(const std::string& letters, const std::vector<std::string>& words)
{
    std::u32string wheel = Text::ToCodePoints(letters);
    std::set<std::u32string> spelled;
    for (const std::string& word : words)
        spelled.insert(Text::ToCodePoints(word));
    // A wheel of one repeated letter has no other order; give up after a few
    // tries rather than loop.
    for (int attempt = 0; attempt < 64; ++attempt) {
        ShuffleAll(wheel);
        if (!spelled.contains(wheel))
            break;
    }
    return Text::ToUtf8(wheel);
}

// Expects upper-case letters and words, as both callers pass them. The wheel is shuffled before
// coins are drawn, for either type.
std::optional<Level> LevelGenerator::Build(const std::string& letters, const std::vector<std::string>& words,
                                           const Request& request, std::string& error)
{
    Level level;
    level.id = request.id;
    level.type = static_cast<int>(request.type);
    level.letters = Shuffle(letters, words);
    // Short wheels can have every order be a word; such a wheel gives the
    // answer away, so the level is not made.
    if (std::find(words.begin(), words.end(), level.letters) != words.end()) {
        error = "every order of the letters " + letters + " spells one of the words";
        return std::nullopt;
    }

    if (request.type == Level::Type::List) {
        // Matters for FromWords, since FromLetters already stops at `maxWords`. The limit is not
        // applied to Grid levels here.
        if (words.size() > request.maxWords) {
            error = std::to_string(words.size()) + " words are more than a list board holds";
            return std::nullopt;
        }
        for (const std::string& word : words)
        {
            LevelWord entry;
            entry.word = word;
            level.words.push_back(std::move(entry));
        }
        // One word of a list level, drawn at random, carries the coins.
        level.words[Below(level.words.size())].awardCoins = true;
        return level;
    }

    std::vector<std::u32string> words32;
    for (const std::string& word : words)
        words32.push_back(Text::ToCodePoints(word));
    // Uses the default options, whose 8 x 8 limit is written out in the message below; change the
    // two together.
    const auto layout = GridLayout::Find(words32);
    if (!layout) {
        error = "the words do not fit together on a board of at most 8 x 8";
        return std::nullopt;
    }
    level.rowCount = layout->rows;
    level.colCount = layout->cols;
    for (const GridLayout::Placement& placement : layout->placements) {
        LevelWord word;
        // `source` leads back to the UTF-8 spelling, as the placement itself holds code points.
        word.word = words[placement.source];
        word.vertical = placement.vertical;
        word.rowIndex = placement.row;
        word.colIndex = placement.col;
        level.words.push_back(std::move(word));
    }

    PlaceGridCoins(level, words32, request.gridCoins);
    return level;
}

void LevelGenerator::PlaceGridCoins(Level& level, const std::vector<std::u32string>& words32, int gridCoins)
{
    // Coins go on distinct cells; a crossing cell is named by one word only.
    std::vector<std::pair<std::size_t, int>> cells;
    std::set<std::pair<int, int>> seen;
    for (std::size_t w = 0; w < level.words.size(); ++w) {
        const LevelWord& word = level.words[w];
        const int length = static_cast<int>(words32[w].size());
        for (int i = 0; i < length; ++i) {
            const auto cell = word.vertical ? std::pair{word.rowIndex + i, word.colIndex} : std::pair{word.rowIndex, word.colIndex + i};
            // The insert fails for a cell already seen, so a crossing stays with the earlier word.
            // If a level word from row 2, column 0 meets an upright one from row 0, column 3, cell
            // (2, 3) is listed as index 3 of whichever comes first.
            if (seen.insert(cell).second)
                cells.emplace_back(w, i);
        }
    }
    ShuffleAll(cells);
    // The clamp to 0 comes before the cast: -1 would otherwise turn into a huge count and put a
    // coin on every cell. A request beyond the number of cells is cut to that number.
    const std::size_t coins = std::min(cells.size(), static_cast<std::size_t>(std::max(0, gridCoins)));
    for (std::size_t k = 0; k < coins; ++k)
        level.words[cells[k].first].coinIndices.push_back(cells[k].second);
    // The shuffle hands out indices in random order; they are stored ascending.
    for (LevelWord& word : level.words)
        std::sort(word.coinIndices.begin(), word.coinIndices.end());
}

}  // namespace Levels
