/*
 * Checks how LevelData turns level JSON into sorted, placed words and how those are looked up,
 * mostly on one small crossword. Parsing is lazy: the first getter call reads the text, sets
 * isLoaded and keeps the result, even when the text is malformed. Words are then held by length
 * and, within a length, in alphabetical order, so the tests index Words() by that order and not by
 * the order in the JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Culture.h"
#include "engine/io/ContentFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/model/LevelData.h"

using Lexiweave::LevelData;
using Lexiweave::WordData;

namespace {

// Two crossing words: MARE across row 0, ARE down column 1.
const std::string kDemo7 =
    R"({"id":"demo-7","type":0,"letters":"MARE","rowCount":3,"colCount":4,"words":[)"
    R"({"word":"MARE","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"ARE","awardCoins":true,"vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[2]}]})";

// Swaps the eight characters of "type":0 for the given number and leaves the rest alone, so a List
// level made this way still carries all the board keys.
std::string WithType(int type) {
    std::string text = kDemo7;
    text.replace(text.find(R"("type":0)"), 8, "\"type\":" + std::to_string(type));
    return text;
}

// Reading Words() parses the level if nothing has done so yet.
std::vector<std::string> WordsOf(LevelData& level) {
    std::vector<std::string> out;
    for (const WordData& w : level.Words()) out.push_back(w.Word());
    return out;
}

}  // namespace

TEST(LevelData, GridWorkedExample) {
    Platform::Culture::SetLocale("ro");
    LevelData level(kDemo7);
    // Construction only stores the text; the Id() call on the next line is what triggers the
    // parse.
    EXPECT_FALSE(level.isLoaded);
    EXPECT_EQ(level.Id(), "demo-7");
    EXPECT_TRUE(level.isLoaded);
    EXPECT_EQ(level.LevelType(), LevelData::Type::Grid);
    EXPECT_EQ(level.Letters(), "MARE");
    EXPECT_EQ(level.BoardRows(), 3);
    EXPECT_EQ(level.BoardCols(), 4);
    ASSERT_EQ(WordsOf(level), (std::vector<std::string>{"ARE", "MARE"}));  // shorter first

    const WordData& are = level.Words()[0];
    EXPECT_TRUE(are.IsVerticalOnBoard());
    EXPECT_TRUE(are.AwardCoins());
    EXPECT_EQ(are.BoardRowStartIndex(), 0);
    EXPECT_EQ(are.BoardColStartIndex(), 1);
    // The end cell is the start plus the length minus one along the word's direction: row 0 + 3 -
    // 1 = 2 here, with the column unchanged. MARE runs right, so its column ends at 0 + 4 - 1 = 3.
    EXPECT_EQ(are.BoardRowEndIndex(), 2);
    EXPECT_EQ(are.BoardColEndIndex(), 1);
    ASSERT_TRUE(are.CoinIndices());
    EXPECT_EQ(*are.CoinIndices(), std::vector<int>{2});
    EXPECT_EQ(are.CellRow(2), 2);
    EXPECT_EQ(are.CellCol(2), 1);

    const WordData& mare = level.Words()[1];
    EXPECT_FALSE(mare.IsVerticalOnBoard());
    EXPECT_EQ(mare.BoardRowStartIndex(), 0);
    EXPECT_EQ(mare.BoardColStartIndex(), 0);
    EXPECT_EQ(mare.BoardRowEndIndex(), 0);
    EXPECT_EQ(mare.BoardColEndIndex(), 3);
    ASSERT_TRUE(mare.CoinIndices());
    EXPECT_TRUE(mare.CoinIndices()->empty());
}

TEST(LevelData, LookUps) {
    LevelData level(kDemo7);
    // The search ignores case, and the result points into the level's own list, not to a copy.
    EXPECT_EQ(level.GetLevelWordData("are"), &level.Words()[0]);
    EXPECT_EQ(level.GetLevelWordData("ERA"), nullptr);
    // With a direction given, only words running that way count: cell (1, 1) lies on the vertical
    // ARE, while MARE covers row 0 only.
    EXPECT_EQ(level.GetLevelWordData(true, 1, 1), &level.Words()[0]);
    EXPECT_EQ(level.GetLevelWordData(false, 1, 1), nullptr);

    struct Case {
        int row, col;
        const char* word;  // null: none
        int letterIndex;
    } cases[] = {
        {0, 1, "ARE", 0},  // both words cover it; ARE comes first in the sorted list
        {0, 3, "MARE", 3},
        {2, 1, "ARE", 2},
        {1, 0, nullptr, 0},
        {-1, 1, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no lookup returns, so the 0 expected for a miss shows that the call
        // wrote it.
        int letterIndex = -7;
        const WordData* found = level.GetLevelWordData(c.row, c.col, letterIndex);
        if (c.word) {
            ASSERT_NE(found, nullptr) << c.row << "," << c.col;
            EXPECT_EQ(found->Word(), c.word);
        } else {
            EXPECT_EQ(found, nullptr) << c.row << "," << c.col;
        }
        EXPECT_EQ(letterIndex, c.letterIndex) << c.row << "," << c.col;
    }
}

TEST(LevelData, RomanianLettersCountAsOneAndMatchInAnyCase) {
    Platform::Culture::SetLocale("ro");
    LevelData level(R"({"id":"ro","letters":"ȘARPETĂ","rowCount":5,"colCount":5,"words":[)"
                    R"({"word":"TARE"},{"word":"ȘARPE","vertical":true},{"word":"SARE"},{"word":"ȚARĂ","rowIndex":4}]})");
    // Equal lengths in Romanian order: S < Ș < T < Ț.
    EXPECT_EQ(WordsOf(level), (std::vector<std::string>{"SARE", "TARE", "ȚARĂ", "ȘARPE"}));
    const WordData& sarpe = level.Words()[3];
    // Letters are counted, not bytes: Ș takes two bytes in UTF-8, so the word has six bytes but
    // five letters, and its last row is 0 + 5 - 1 = 4.
    EXPECT_EQ(sarpe.Length(), 5);
    EXPECT_EQ(sarpe.BoardRowEndIndex(), 4);
    EXPECT_EQ(level.Words()[2].BoardColEndIndex(), 3);
    EXPECT_EQ(level.GetLevelWordData("șarpe"), &sarpe);
    EXPECT_EQ(level.GetLevelWordData("țară"), &level.Words()[2]);
}

TEST(LevelData, EqualLengthsAlphabeticalAndDefaultPlacement) {
    LevelData level(R"({"id":"x","words":[{"word":"RAME"},{"word":"MARE"}]})");
    EXPECT_EQ(WordsOf(level), (std::vector<std::string>{"MARE", "RAME"}));
    // No "type": a Grid level; no placement keys: cell (0, 0), running right.
    EXPECT_EQ(level.LevelType(), LevelData::Type::Grid);
    // Without a "vertical" key the word runs right, so its four letters end in column 3.
    const WordData& mare = level.Words()[0];
    EXPECT_FALSE(mare.IsVerticalOnBoard());
    EXPECT_EQ(mare.BoardRowStartIndex(), 0);
    EXPECT_EQ(mare.BoardColStartIndex(), 0);
    EXPECT_EQ(mare.BoardColEndIndex(), 3);
    ASSERT_TRUE(mare.CoinIndices());
    EXPECT_TRUE(mare.CoinIndices()->empty());
}

TEST(LevelData, ListLevelReadsNoBoardKeys) {
    LevelData level(WithType(1));
    EXPECT_EQ(level.LevelType(), LevelData::Type::List);
    EXPECT_EQ(level.BoardRows(), 0);
    EXPECT_EQ(level.BoardCols(), 0);
    ASSERT_EQ(WordsOf(level), (std::vector<std::string>{"ARE", "MARE"}));
    for (const WordData& w : level.Words()) {
        EXPECT_FALSE(w.IsVerticalOnBoard()) << w.Word();
        EXPECT_EQ(w.BoardRowStartIndex() + w.BoardColStartIndex() + w.BoardRowEndIndex() + w.BoardColEndIndex(), 0)
            << w.Word();
        // A List word has no coin list at all, unlike a Grid word without coins, whose list is
        // present but empty.
        EXPECT_FALSE(w.CoinIndices().has_value()) << w.Word();
    }
    EXPECT_TRUE(level.Words()[0].AwardCoins());
}

TEST(LevelData, ParsedOnceOnFirstRead) {
    TestSupport::TempDir content;
    content.Write("word/l.json", kDemo7);
    Engine::ContentFolder::SetRoot(content.Path());
    auto level = LevelData::FromFile(Engine::TextAsset("word/l.json"));
    EXPECT_EQ(level->Id(), "demo-7");
    // The file now holds another level, so an unchanged id shows that later reads use the parsed
    // result.
    content.Write("word/l.json", R"({"id":"other"})");
    EXPECT_EQ(level->Id(), "demo-7");
    EXPECT_EQ(level->Words().size(), 2u);
    // The content root is global, so it is cleared before another test can meet the path of the
    // temporary directory.
    Engine::ContentFolder::SetRoot({});
}

TEST(LevelData, TextThatIsNotJsonLeavesAnEmptyParsedLevelAndSaysWhy) {
    TestSupport::LogCapture log;
    LevelData level(R"({"id":"broken","words":[)");
    // Set before the first read, because that read is what parses and logs, and the message
    // carries this description.
    level.SetDescription("level 2 of category Animale");
    EXPECT_EQ(level.Id(), "");
    // A failed parse counts as loaded too, which keeps later getters from trying the same text
    // again.
    EXPECT_TRUE(level.isLoaded);
    EXPECT_TRUE(level.Words().empty());
    EXPECT_EQ(level.BoardRows(), 0);
    EXPECT_FALSE(level.ParseError().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "level 2 of category Animale"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);  // later reads do not parse (or log) again
}
