#pragma once

#include <string>
#include <vector>

namespace Levels {

// One word of a level file as the tools read and write it. The board keys
// only matter for Grid levels.
struct LevelWord {
    std::string word;
    bool awardCoins = false;
    bool vertical = false;
    int rowIndex = 0;
    int colIndex = 0;
    std::vector<int> coinIndices;
};

// A level file: the wheel's letters, the words to find and, for a Grid level,
// the board size.
struct Level {
    enum class Type { Grid = 0, List = 1 };

    std::string id;
    int type = 0;
    std::string letters;
    int rowCount = 0;
    int colCount = 0;
    std::vector<LevelWord> words;

    bool IsGrid() const { return type == static_cast<int>(Type::Grid); }
};

}  // namespace Levels
