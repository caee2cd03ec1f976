#pragma once
// One word of a level, as the level file gives it. Only the level's parse
// creates these, and they never change afterwards. For a List level only
// the word and its coin flag are read: the board fields stay 0 and there is
// no coin list at all (CoinIndices() is empty-handed, not an empty list).
// Lengths and letter positions count characters, not bytes.

#include <optional>
#include <string>
#include <vector>

#include "platform/JsonReader.h"
#include "word/model/LevelType.h"

namespace Lexiweave {

class WordData {
public:
    WordData(const Platform::JsonNode& levelWordJson, LevelType levelType);

    const std::string& Word() const { return word_; }
    // Number of letters (characters) of the word.
    int Length() const { return length_; }
    bool AwardCoins() const { return awardCoins_; }
    bool IsVerticalOnBoard() const { return isVertical_; }
    int BoardRowStartIndex() const { return rowStart_; }
    int BoardColStartIndex() const { return colStart_; }
    int BoardRowEndIndex() const { return rowEnd_; }
    int BoardColEndIndex() const { return colEnd_; }
    // Letter positions whose cells carry a coin, in file order; none for a List level.
    const std::optional<std::vector<int>>& CoinIndices() const { return coinIndices_; }

    // True when (row, col) is one of the word's cells.
    bool Covers(int row, int col) const {
        return rowStart_ <= row && row <= rowEnd_ && colStart_ <= col && col <= colEnd_;
    }
    // The board cell of letter `letterIndex`.
    int CellRow(int letterIndex) const { return isVertical_ ? rowStart_ + letterIndex : rowStart_; }
    int CellCol(int letterIndex) const { return isVertical_ ? colStart_ : colStart_ + letterIndex; }

private:
    std::string word_;
    int length_ = 0;
    bool awardCoins_ = false;
    bool isVertical_ = false;
    int rowStart_ = 0;
    int colStart_ = 0;
    int rowEnd_ = 0;
    int colEnd_ = 0;
    std::optional<std::vector<int>> coinIndices_;
};

}  // namespace Lexiweave
