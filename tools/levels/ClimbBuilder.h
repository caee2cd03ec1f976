#pragma once

#include "Level.h"
#include "LevelGenerator.h"

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Levels {

// What the levels made so far ask for, which the next ones must not repeat.
struct LevelHistory {
    std::vector<Level> levels;                                 // in play order
    std::set<std::vector<std::string>> wordSets;               // each level's board words, sorted
    std::set<std::u32string> wheels;                           // each level's letters, sorted
    std::map<std::string, std::vector<std::size_t>> wordUses;  // word → the levels it is on

    void Add(const Level& level);
    // Whether `level` could come next: a new set of words, not too like the
    // levels just before (CatalogueRules), and no word on one of the last few.
    bool FitsNext(const Level& level) const;
};

// Makes the later packs' levels, every one on a wheel of `wheel` letters:
// first a board for each of enough wheels (a common word's letters, or a
// shorter common word's with one letter more), each with as many words as
// its pack asks for and no word already on as many levels as a word may
// be; then the packs that ask for as many words share out the boards with
// the longest words so that the packs' mean word lengths are close and
// rise, and each plays its boards in an order that keeps the catalogue's
// rules. The checker (CatalogueRules) verifies that no pack is easier.
class ClimbBuilder {
public:
    struct Pack {
        std::size_t levels = 100;
        std::size_t words = 10;  // on every board of the pack
    };

    ClimbBuilder(const WordList& commonWords, std::mt19937& random, std::size_t wheel);

    // Appends the packs' levels to `history` (the levels before them already
    // in it), numbered on from there; `listAt(index)` says which levels are
    // lists. Answers false, with the reason, when the words run out.
    bool Build(const std::vector<Pack>& packs, bool (*listAt)(std::size_t index), LevelHistory& history,
               std::string& error);

private:
    std::vector<std::string> Wheels(const LevelHistory& history) const;
    // Boards for `count` levels of `words` words, longest words last.
    std::vector<Level> Boards(std::vector<std::string>& wheels, std::size_t words, std::size_t count,
                              std::map<std::string, std::size_t>& uses);
    // The pool's boards with the longest words whose mean is at most
    // `ceiling`, in packs of `sizes` whose mean word lengths are close and
    // rise from the first to the last.
    std::vector<std::vector<Level>> Split(std::vector<Level> pool, const std::vector<std::size_t>& sizes, double ceiling);
    // Plays `boards` in turn after `history`, each as early as the rules allow.
    bool Play(std::vector<Level> boards, bool (*listAt)(std::size_t), LevelHistory& history, std::string& error);
    Level AsList(const Level& grid);

    const WordList& commonWords;
    std::mt19937& random;
    std::size_t wheel;
    LevelGenerator generator;
};

}  // namespace Levels
