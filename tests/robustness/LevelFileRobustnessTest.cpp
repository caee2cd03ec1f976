// Level files that once broke the level's set-up (found by fuzz/targets/level_file.cpp).

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;

// The sizes are kept as text so that the JSON can hold numbers no int can: 4000000000 is past 32
// signed bits and the 24-digit one is past 64 bits.
TEST(LevelFileBoard, AnAbsurdBoardSizeIsCappedWithAnErrorInsteadOfExhaustingMemory) {
    struct Case {
        const char* rowCount;
        const char* colCount;
        int rows, cols;
        bool logged;
    } cases[] = {
        {"2", "233333333333333333333333", 2, LevelData::kMaxBoardSide, true},
        {"4000000000", "3", LevelData::kMaxBoardSide, 3, true},
        {"64", "64", 64, 64, false},  // the largest board allowed, kept as it is
    };
    for (const Case& c : cases) {
        LevelData level(std::string(R"({"id":"g","type":0,"letters":"AB","rowCount":)") + c.rowCount +
                        R"(,"colCount":)" + c.colCount +
                        R"(,"words":[{"word":"AB","vertical":false,"rowIndex":0,"colIndex":1}]})");
        // Set before the board size is asked for, since the error is recognised by this name.
        level.SetDescription("level 9");
        TestSupport::LogCapture log;
        EXPECT_EQ(level.BoardRows(), c.rows);
        EXPECT_EQ(level.BoardCols(), c.cols);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "level 9"), c.logged) << c.rowCount << " x " << c.colCount;
        // The grid is allocated from the capped size. "AB" covers columns 1 and 2 of row 0, so
        // even the three-column board holds it, and its first cell must start out empty.
        LevelSaveData fresh(level);
        ASSERT_EQ(fresh.characterGrid.size(), size_t(c.rows));
        EXPECT_EQ(fresh.characterGrid[0].size(), size_t(c.cols));
        EXPECT_EQ(fresh.characterGrid[0][1], LevelSaveData::kEmptyCell);
    }
}
