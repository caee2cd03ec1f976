/*
 * Pins down how a level's saved progress is built, written as JSON and read back. A record starts
 * either from a level, as fresh progress, or from a JSON node, as stored progress; the cases then
 * compare its fields or its written text with literal expectations. ReadBack closes the loop from
 * fields to text to fields again. The last case holds the two writers, Save through a record tree
 * and AppendJson straight to text, to identical bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;

namespace {

// Two words crossing on a 3 by 4 grid: MARE fills row 0, and ARE runs down column 1 from MARE's A.
// Keep the exact spelling of the type member, since the list-level case finds and replaces that
// text.
const std::string kDemo7 =
    R"({"id":"demo-7","type":0,"letters":"MARE","rowCount":3,"colCount":4,"words":[)"
    R"({"word":"MARE","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"ARE","awardCoins":true,"vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[2]}]})";

// A failed parse is reported but does not end the test, so the empty node stands in for the
// missing root instead of dereferencing it.
LevelSaveData ReadBack(const LevelSaveData& record) {
    std::string text = Platform::WriteJson(record.Save());
    auto root = Platform::JsonReader::Parse(text);
    EXPECT_TRUE(root) << text;
    return LevelSaveData(root ? *root : Platform::JsonNode());
}

}  // namespace

TEST(LevelSaveData, FreshRecordForAGridLevel) {
    LevelData level(kDemo7);
    LevelSaveData record(level);
    EXPECT_TRUE(record.foundWords.empty());
    ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
    // ARE comes first although the level text lists MARE first, so the order of the hints is not
    // the order of the file.
    EXPECT_EQ(record.hintIndicesUsed[0].first, "ARE");  // the level's word order
    EXPECT_EQ(record.hintIndicesUsed[0].second, std::vector<bool>(3, false));
    EXPECT_EQ(record.hintIndicesUsed[1].first, "MARE");
    EXPECT_EQ(record.hintIndicesUsed[1].second, std::vector<bool>(4, false));
    // 32 is a space, a cell still to be filled; 0 is a square without a cell. Below row 0 only
    // column 1 has cells, from the R and E of ARE.
    EXPECT_EQ(record.characterGrid, (std::vector<std::u16string>{{32, 32, 32, 32}, {0, 32, 0, 0}, {0, 32, 0, 0}}));
}

// The saved-progress example: ARE found, then a hint revealed the M of MARE.
TEST(LevelSaveData, WorkedExampleIsWrittenByteForByte) {
    LevelData level(kDemo7);
    LevelSaveData record(level);
    record.foundWords.push_back("ARE");
    record.HintIndicesFor("MARE")->at(0) = true;
    // Row 0 shows M from the hint and A from the crossing ARE, while the last two cells of MARE
    // stay blank: 77, 65, 32, 32 in the text.
    record.characterGrid = {u"MA  ", {0, u'R', 0, 0}, {0, u'E', 0, 0}};
    EXPECT_EQ(Platform::WriteJson(record.Save()),
              R"({"found_words":["ARE"],"hint_indices":[{"key":"ARE","value":[false,false,false]},)"
              R"({"key":"MARE","value":[true,false,false,false]}],)"
              R"("character_grid":[[77,65,32,32],[0,82,0,0],[0,69,0,0]],"completed":false,"extra_words":0})");

    // Completing the level resets everything but the completed flag.
    record.completed = true;
    // A value other than 0, so that the 0 written after Reset proves the counter was cleared.
    record.extraWords = 2;
    record.Reset(level);
    EXPECT_EQ(Platform::WriteJson(record.Save()),
              R"({"found_words":[],"hint_indices":[{"key":"ARE","value":[false,false,false]},)"
              R"({"key":"MARE","value":[false,false,false,false]}],)"
              R"("character_grid":[[32,32,32,32],[0,32,0,0],[0,32,0,0]],"completed":true,"extra_words":0})");
}

// Uses letters outside ASCII, which take several bytes in UTF-8 words but one 16-bit unit in a
// grid cell. Both words lie in row 0, which leaves row 1 without cells.
TEST(LevelSaveData, WriteThenReadReproducesEverything) {
    LevelData level(R"({"id":"ro","rowCount":2,"colCount":6,"words":[{"word":"ȘARPE","colIndex":1},{"word":"ȚARĂ"}]})");
    LevelSaveData record(level);
    record.foundWords = {"ȘARPE", "mare", "ARE"};
    record.HintIndicesFor("ȘARPE")->at(4) = true;
    record.characterGrid[0][1] = u'Ș';
    record.characterGrid[0][0] = u'Ț';
    record.completed = true;
    record.extraWords = 3;

    LevelSaveData copy = ReadBack(record);
    EXPECT_EQ(copy.foundWords, record.foundWords);
    EXPECT_EQ(copy.hintIndicesUsed, record.hintIndicesUsed);
    EXPECT_EQ(copy.characterGrid, record.characterGrid);
    // 536 is U+0218, the letter put in this cell above, kept as a single unit through the numeric
    // form in the JSON.
    EXPECT_EQ(copy.characterGrid[0][1], 536);
    EXPECT_EQ(copy.characterGrid[1][0], LevelSaveData::kNoCell);
    EXPECT_TRUE(copy.completed);
    EXPECT_EQ(copy.extraWords, 3);
}

// Only the type changes here; the row and column counts stay 3 and 4, so the empty grid comes from
// the type alone. The 8 is the length of the replaced text.
TEST(LevelSaveData, ListLevelHasNoGrid) {
    std::string list = kDemo7;
    list.replace(list.find(R"("type":0)"), 8, R"("type":1)");
    LevelData level(list);
    LevelSaveData record(level);
    EXPECT_TRUE(record.characterGrid.empty());
    EXPECT_NE(Platform::WriteJson(record.Save()).find(R"("character_grid":[])"), std::string::npos);
}

// Stored values are neither repaired nor clamped: a text or object where a list belongs gives no
// entries, the number 7 in the grid still counts as one row, a completed of 1 is not true, and -1
// extra words stays -1.
TEST(LevelSaveData, SavedRecordsAreTakenAsStored) {
    struct Case {
        const char* name;
        const char* json;
        size_t words, hints, rows;
        bool completed;
        int extraWords;
    } cases[] = {
        {"empty", "{}", 0, 0, 0, false, 0},
        {"wrong kinds", R"({"found_words":"ARE","hint_indices":{},"character_grid":[7],"completed":1})", 0, 0, 1, false,
         0},
        {"repeated hint key: the later flags win",
         R"({"hint_indices":[{"key":"A","value":[true]},{"key":"A","value":[false,false]}],"extra_words":-1})", 0, 1, 0,
         false, -1},
    };
    for (const Case& c : cases) {
        auto root = Platform::JsonReader::Parse(c.json);
        ASSERT_TRUE(root) << c.name;
        LevelSaveData record(*root);
        EXPECT_EQ(record.foundWords.size(), c.words) << c.name;
        EXPECT_EQ(record.hintIndicesUsed.size(), c.hints) << c.name;
        EXPECT_EQ(record.characterGrid.size(), c.rows) << c.name;
        EXPECT_EQ(record.completed, c.completed) << c.name;
        EXPECT_EQ(record.extraWords, c.extraWords) << c.name;
    }
    // The table above counts hint entries only. This reads the flags themselves: the later pair
    // replaces the single true, so the length changes from 1 to 2 as well.
    auto root = Platform::JsonReader::Parse(R"({"hint_indices":[{"key":"A","value":[true]},{"key":"A","value":[false,false]}]})");
    LevelSaveData record(*root);
    EXPECT_EQ(*record.HintIndicesFor("A"), std::vector<bool>(2, false));
}

// MARE starts at column 0 of row 1 on a board two columns wide, so its last two letters fall
// outside; ARE lies wholly in column -1. Only row 1 gets cells.
TEST(LevelSaveData, WordsPastTheBoardDoNotWriteOutsideTheGrid) {
    LevelData level(R"({"id":"bad","rowCount":2,"colCount":2,"words":[{"word":"MARE","rowIndex":1},{"word":"ARE","vertical":true,"colIndex":-1}]})");
    LevelSaveData record(level);
    EXPECT_EQ(record.characterGrid, (std::vector<std::u16string>{{0, 0}, {32, 32}}));
}

// The save writes each level's record straight to text; it must give the
// very bytes the record tree gives, escapes included, also inside the
// quoted form (a save kept as a JSON string).
TEST(LevelSaveData, DirectTextIsTheRecordTreesText) {
    LevelData level(kDemo7);
    LevelSaveData grid(level);
    // Covers a quote, a backslash, a tab, a control character and letters outside ASCII. The
    // length 8 counts the tab and the final control character as one each.
    grid.foundWords = {"ARE", "ȘARPE", "A\"B\\C", std::string("TAB\tEND\x01", 8)};
    grid.HintIndicesFor("MARE")->at(2) = true;
    // Rows of different lengths, one of them empty, and the largest 16-bit value: the writers must
    // not assume a rectangular grid.
    grid.characterGrid = {{u'Ș', 0, 32, u'Ă'}, {}, {0xFFFF}};
    grid.completed = true;
    grid.extraWords = -3;
    LevelSaveData list(level);
    list.hintIndicesUsed = {{"\"", {true}}, {"", {}}};
    list.characterGrid.clear();
    LevelSaveData empty(Platform::JsonNode{});
    for (const LevelSaveData* record : {&grid, &list, &empty}) {
        for (bool quoted : {false, true}) {
            // AppendJson adds to what the string already holds, so the brackets around it make the
            // same one-element list as the tree. They need no escaping, which is why they can be
            // plain in the quoted form too.
            std::string direct = "[";
            record->AppendJson(direct, quoted);
            direct += "]";
            Platform::Record tree = Platform::Record::List();
            tree.Push(record->Save());
            EXPECT_EQ(direct, Platform::WriteJson(tree, quoted));
            // Put into a record as written text, it comes out the same.
            std::string text;
            // Written unquoted in both rounds, because the escaping for the quoted form is applied
            // when the wrapping record is written.
            record->AppendJson(text);
            Platform::Record wrapped = Platform::Record::List();
            wrapped.Push(Platform::Record::Json(text));
            EXPECT_EQ(Platform::WriteJson(wrapped, quoted), Platform::WriteJson(tree, quoted));
        }
    }
}
