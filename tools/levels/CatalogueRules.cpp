/*
 * Compares levels with one another, given the list of them in play order. Repeats and word spacing
 * depend on the distance between positions in that list, while difficulty depends on the averages
 * of whole packs. The word comparisons work on sets, so a word written twice on one board counts
 * once. Problems are pinned to the later level or pack of a pair, and for some rules they turn
 * into advice when that level is among the kept ones. The likeness test and the difficulty figures
 * are open to other code, so that levels can be made by the same measure they are checked by.
 */
#include "CatalogueRules.h"

#include "Text.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace Levels::CatalogueRules {

namespace {

std::set<std::string> WordsOf(const Level& level)
{
    std::set<std::string> words;
    for (const LevelWord& word : level.words)
        words.insert(word.word);
    return words;
}

// Positions count from 0 in the code and from 1 in messages: index 0 reads "level 1".
std::string Number(std::size_t index)
{
    return "level " + std::to_string(index + 1);
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::size_t SharedWords(const Level& a, const Level& b)
{
    const std::set<std::string> left = WordsOf(a);
    std::size_t shared = 0;
    for (const std::string& word : WordsOf(b))
        shared += left.contains(word) ? 1 : 0;
    return shared;
}

// Doubling `shared` avoids the rounding of an integer half. With 3 shared words, a smaller board
// of 6 is too alike (6 >= 6) and one of 7 is not (6 < 7); 2 shared words are too few for a board
// of any size.
bool TooAlike(const Level& a, const Level& b)
{
    const std::size_t shared = SharedWords(a, b);
    const std::size_t smaller = std::min(WordsOf(a).size(), WordsOf(b).size());
    return shared >= RepeatWords && 2 * shared >= smaller;
}

// Word length is a mean of the levels' means, so each level weighs the same however many words it
// has: levels with means of 3 and 5 letters give 4. No levels give all zeros.
PackDifficulty DifficultyOf(const std::vector<const Level*>& levels)
{
    PackDifficulty sum;
    for (const Level* level : levels) {
        sum.wheelLetters += static_cast<double>(Text::LetterCount(level->letters));
        sum.boardWords += static_cast<double>(level->words.size());
        std::size_t letters = 0;
        for (const LevelWord& word : level->words)
            letters += Text::LetterCount(word.word);
        // Avoids dividing by zero. A level with no words adds nothing here but still counts in the
        // division by the number of levels.
        if (!level->words.empty())
            sum.wordLength += static_cast<double>(letters) / static_cast<double>(level->words.size());
    }
    if (levels.empty())
        return sum;
    const double n = static_cast<double>(levels.size());
    return {sum.wheelLetters / n, sum.boardWords / n, sum.wordLength / n};
}

void CheckRepeats(const std::vector<PlacedLevel>& levels, std::size_t keptLevels, Problems& problems)
{
    for (std::size_t j = 0; j < levels.size(); ++j) {
        // Looks back at most 29 levels: for j = 40, i runs from 11 to 39. Near the start it begins
        // at 0, since the unsigned subtraction would wrap round.
        for (std::size_t i = j >= RepeatDistance - 1 ? j - (RepeatDistance - 1) : 0; i < j; ++i) {
            if (!TooAlike(levels[i].level, levels[j].level))
                continue;
            // i is before j, so when j is a kept level both are. A kept level repeated by a later
            // one that is not kept is a full problem.
            const bool kept = j < keptLevels;
            problems.push_back({levels[j].file, "",
                                "shares " + std::to_string(SharedWords(levels[i].level, levels[j].level)) + " board words with "
                                    + levels[i].file + " (" + Number(i) + "), fewer than " + std::to_string(RepeatDistance)
                                    + " levels before it" + (kept ? " (both kept as first made)" : ""),
                                kept});
        }
    }
}

void CheckWordSpread(const std::vector<PlacedLevel>& levels, std::size_t keptLevels, Problems& problems)
{
    std::map<std::string, std::vector<std::size_t>> uses;
    for (std::size_t j = 0; j < levels.size(); ++j) {
        for (const std::string& word : WordsOf(levels[j].level)) {
            // The positions of the levels with this word, in rising order, so the last one is the
            // nearest and the only one the gap check needs.
            std::vector<std::size_t>& at = uses[word];
            // A word last used at position 10 is reported at 14 (distance 4) but not at 15. Kept
            // levels are passed over here, while the total below reports them as advice.
            if (!at.empty() && j - at.back() < WordGap && j >= keptLevels)
                problems.push_back({levels[j].file, word, "also on " + levels[at.back()].file + " (" + Number(at.back())
                                                              + "), fewer than " + std::to_string(WordGap) + " levels before"});
            // Added after the gap check, which would otherwise measure the distance from this
            // level to itself.
            at.push_back(j);
            // Equality reports a word once, at its 21st level, and not again on each level after
            // that.
            if (at.size() == MostLevelsPerWord + 1)
                problems.push_back({levels[j].file, word, "on " + std::to_string(at.size()) + " levels by this one, more than "
                                                              + std::to_string(MostLevelsPerWord) + " in the catalogue",
                                    j < keptLevels});
        }
    }
}

void CheckPackDifficulty(const std::vector<PlacedLevel>& levels, const std::vector<std::string>& packNames,
                         Problems& problems)
{
    // Holds pointers into `levels`, which stays unchanged while they are in use.
    std::vector<std::vector<const Level*>> packs(packNames.size());
    for (const PlacedLevel& placed : levels)
        if (placed.pack < packs.size())
            packs[placed.pack].push_back(&placed.level);
    for (std::size_t p = 1; p < packs.size(); ++p) {
        // An empty pack is compared with neither neighbour, and the packs on its two sides are not
        // compared with each other.
        if (packs[p].empty() || packs[p - 1].empty())
            continue;
        const PackDifficulty before = DifficultyOf(packs[p - 1]);
        const PackDifficulty now = DifficultyOf(packs[p]);
        const struct {
            const char* what;
            double before, now;
        } measures[] = {{"wheel letters", before.wheelLetters, now.wheelLetters},
                        {"board words", before.boardWords, now.boardWords},
                        {"word length", before.wordLength, now.wordLength}};
        for (const auto& measure : measures) {
            if (measure.now < measure.before - 1e-9)  // not a rounding difference of two sums
                problems.push_back({"pack " + packNames[p], "", std::string("mean ") + measure.what + " " + Fixed(measure.now)
                                                                + ", less than the " + Fixed(measure.before) + " of pack "
                                                                + packNames[p - 1] + " before it"});
        }
    }
}

}  // namespace Levels::CatalogueRules
