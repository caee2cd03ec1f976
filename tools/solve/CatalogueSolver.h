#pragma once
// Plays every level of the word game's catalogue headless, through the real
// GameController: each level is started in catalogue order and each of its
// words is spelled through the wheel's notification (the letters taken from
// the level's letters, in their case, each letter used once), until the level
// completes. A level counts as solved when its record is marked completed and
// the controller logged "[GameController] Level n complete" for it.
//
// Needs a current Engine::World, a content folder and a data folder that
// holds no save of the player's (the controller would import it).

#include <set>
#include <string>
#include <vector>

namespace Lexiweave {

class GameController;
class LevelData;
struct CategoryInfo;
struct PackInfo;

class CatalogueSolver {
public:
    struct Outcome {
        int levels = 0;
        int solved = 0;
        // One line per level that did not complete, and per catalogue fault.
        std::vector<std::string> problems;
        bool Passed() const { return levels > 0 && problems.empty(); }
    };

    // The catalogue file below the content folder.
    std::string cataloguePath = "word/catalogue.json";

    Outcome Run() const;

    // Sends the log to a sink that puts the number of each level the controller
    // logs as complete into `completed`; warnings and errors still reach stderr.
    static void CountCompletedLevels(std::set<int>& completed);

    // Starts `level` on `game` and spells its words; answers what went wrong,
    // "" when it completed. `completedNumbers` holds the level numbers whose
    // completion line the controller logged (CountCompletedLevels fills it).
    static std::string PlayLevel(GameController& game, PackInfo& pack, CategoryInfo& category, LevelData& level,
                                 std::set<int>& completedNumbers);

    // `word` as the wheel would report it: each letter replaced by an unused
    // letter of `letters` equal to it ignoring case; "" when a letter is missing.
    static std::string SpellFromLetters(const std::string& word, const std::string& letters);
};

}  // namespace Lexiweave
