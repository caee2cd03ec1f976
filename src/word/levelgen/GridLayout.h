#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Levels {

// Lays words out as one connected crossword: the longest word first, then
// each next word crossing an already placed word on a shared letter. A word
// never runs alongside or end-to-end against another, so the board spells
// nothing that is not listed. Among the layouts found it keeps the one with
// the smallest board area.
class GridLayout {
public:
    struct Placement {
        std::u32string word;
        std::size_t source = 0;  // index of the word in the list given to Find
        bool vertical = false;
        int row = 0;
        int col = 0;
    };

    struct Result {
        int rows = 0;
        int cols = 0;
        std::vector<Placement> placements;

        int Area() const { return rows * cols; }
    };

    struct Options {
        int maxRows = 8;
        int maxCols = 8;
        // Layouts tried before the search settles for the best one so far;
        // keeps the tool fast on word sets with many crossings.
        long nodeBudget = 200000;
    };

    // None when the words cannot all be placed within the board limits.
    static std::optional<Result> Find(const std::vector<std::u32string>& words, const Options& options);
    static std::optional<Result> Find(const std::vector<std::u32string>& words) { return Find(words, Options{}); }
};

}  // namespace Levels
