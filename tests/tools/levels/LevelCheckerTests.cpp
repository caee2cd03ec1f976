/*
 * Tests how LevelChecker judges a single level, how ReportProblems sums up the result, and how
 * ParseLevel and WriteLevel carry a level from and to JSON. Level text is parsed, checked against
 * the small word lists of Lists and returned as Problems, whose text the tests compare. The fault
 * table wants exactly one problem for each level, so its levels depend on which words Lists holds
 * and which it leaves out. The JSON tests need no word lists.
 */
#include "LevelChecker.h"
#include "LevelJson.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace Levels;

// Small word lists: the dictionary in small letters, the common words in
// capitals, and one word of both on the deny-list.
struct Lists {
    WordList dictionary;
    WordList common;
    WordList deny;

    Lists()
    {
        // mere is missing from the common words and REA, below, from the dictionary, so each fails
        // one list alone. Adding either word to the other list would leave its fault case without
        // a problem.
        for (const char* word : {"mare", "are", "rame", "era", "mere", "țară", "rață", "ram", "arme", "rar"})
            dictionary.Add(word);
        for (const char* word : {"MARE", "ARE", "RAME", "ERA", "ȚARĂ", "RAȚĂ", "RAM", "ARME", "RAR", "REA"})
            common.Add(word);
        // The entry is in small letters while the level spells ARME, so the deny-list has to match
        // across case. The word is in both other lists, which leaves the deny-list as its one
        // fault.
        deny.Add("arme");
    }
};

Problems CheckText(const std::string& text)
{
    // Built on the first call and shared by the later ones. It is const because a word added for
    // one test would change the results of others.
    static const Lists lists;
    LevelChecker checker(lists.dictionary, lists.common);
    checker.SetDenyList(lists.deny);
    std::string error;
    const auto level = ParseLevel(text, error);
    // ASSERT_TRUE does not compile in a function that returns a value, so a parse failure is
    // recorded here and the check is skipped. The empty list then returned looks like that of a
    // sound level, but the test has already failed.
    EXPECT_TRUE(level) << error;
    Problems problems;
    if (level)
        checker.Check(*level, "level.json", problems);
    return problems;
}

// No problems give an empty string, so comparing with "" asks for none and shows what was found
// when it fails.
std::string Joined(const Problems& problems)
{
    std::string text;
    for (const Problem& problem : problems)
        text += problem.ToString() + "\n";
    return text;
}

TEST(LevelChecker, AcceptsASoundGridAndListLevel)
{
    // MARE fills (0, 0) to (0, 3) and ARE runs down from (0, 1) to (2, 1), so both have an A at
    // (0, 1). ARE ends on the last of the three rows, and coin index 2 is its last letter.
    EXPECT_EQ("", Joined(CheckText(R"({"id":"demo-7","type":0,"letters":"RAME","rowCount":3,"colCount":4,"words":[
        {"word":"MARE","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},
        {"word":"ARE","vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[2]}]})")));
    EXPECT_EQ("", Joined(CheckText(R"({"id":"l","type":1,"letters":"ĂȚRA","words":[{"word":"ȚARĂ"},{"word":"RAȚĂ","awardCoins":true}]})")));
}

struct FaultCase {
    // Becomes part of the gtest test name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* level;
    const char* expected;  // part of the one problem reported
};

// gtest finds this function through the namespace of FaultCase, so the two must stay together.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.name;
}

// In CrossingDisagrees MARE has its R at (0, 2), where ARE going down puts its A. In
// WordRunsIntoAnother ARE ends with E at (2, 1) and RAM starts right beside it at (2, 2), so the
// row reads ERAM. NoBoard gives no type, which reads as 0, a grid.
class LevelCheckerFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(LevelCheckerFaults, ReportsTheFaultWithItsFileAndWord)
{
    const Problems problems = CheckText(GetParam().level);
    // A level that breaks a second rule, or only draws advice besides its fault, fails here. The
    // test must stop at this point on an empty list, since problems[0] is read next.
    ASSERT_EQ(1u, problems.size()) << Joined(problems);
    EXPECT_EQ("level.json", problems[0].file);
    EXPECT_NE(std::string::npos, problems[0].ToString().find(GetParam().expected)) << problems[0].ToString();
}

// Each level breaks one rule and is otherwise sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckerFaults,
    testing::Values(
        FaultCase{"WordTwiceIgnoringCase", R"({"id":"a","type":1,"letters":"RAME","words":[{"word":"MARE"},{"word":"ARE"},{"word":"MARE"}]})",
                  "MARE: the word appears twice"},
        FaultCase{"SmallLetters", R"({"id":"a","type":1,"letters":"RAME","words":[{"word":"MARE"},{"word":"are"}]})",
                  "are: the word is not all capitals"},
        FaultCase{"LetterUsedTwice", R"({"id":"a","type":1,"letters":"RAE","words":[{"word":"ARE"},{"word":"RAR"}]})",
                  "RAR: cannot be spelled from the letters RAE"},
        // Ț and Ș share their first byte; a byte count would let one stand for the other.
        FaultCase{"DiacriticIsOneLetter", R"({"id":"a","type":1,"letters":"ȘARĂ","words":[{"word":"ȚARĂ"}]})",
                  "ȚARĂ: cannot be spelled from the letters ȘARĂ"},
        FaultCase{"NotInDictionary", R"({"id":"a","type":1,"letters":"EAR","words":[{"word":"ARE"},{"word":"REA"}]})",
                  "REA: not in the dictionary"},
        FaultCase{"NotCommon", R"({"id":"a","type":1,"letters":"EMER","words":[{"word":"MERE"}]})",
                  "MERE: not in the common-word list"},
        FaultCase{"OnTheDenyList", R"({"id":"a","type":1,"letters":"RAME","words":[{"word":"MARE"},{"word":"ARME"}]})",
                  "ARME: on the deny-list (a vulgar word, slur or insult)"},
        FaultCase{"WordLeavesTheBoard", R"({"id":"a","type":0,"letters":"RAME","rowCount":3,"colCount":3,"words":[
                      {"word":"MARE","rowIndex":0,"colIndex":0}]})",
                  "MARE: runs from cell (0, 0) to (0, 3), outside the board of 3 x 3"},
        FaultCase{"NegativeStart", R"({"id":"a","type":0,"letters":"REA","rowCount":3,"colCount":3,"words":[
                      {"word":"ARE","vertical":true,"rowIndex":-1,"colIndex":0}]})",
                  "ARE: runs from cell (-1, 0)"},
        FaultCase{"CrossingDisagrees", R"({"id":"a","type":0,"letters":"RAME","rowCount":3,"colCount":4,"words":[
                      {"word":"MARE","rowIndex":0,"colIndex":0},{"word":"ARE","vertical":true,"rowIndex":0,"colIndex":2}]})",
                  "ARE: crosses MARE at (0, 2) with A against R"},
        FaultCase{"SameDirectionOverlap", R"({"id":"a","type":0,"letters":"RAME","rowCount":1,"colCount":4,"words":[
                      {"word":"MARE","rowIndex":0,"colIndex":0},{"word":"ARE","rowIndex":0,"colIndex":1}]})",
                  "ARE: overlaps MARE in the same direction at (0, 1)"},
        FaultCase{"CoinOffTheWord", R"({"id":"a","type":0,"letters":"REA","rowCount":1,"colCount":3,"words":[
                      {"word":"ARE","coinIndices":[3]}]})",
                  "ARE: coin index 3 is not a letter of the word"},
        FaultCase{"BoardTooLarge", R"({"id":"a","type":0,"letters":"REA","rowCount":9,"colCount":3,"words":[{"word":"ARE"}]})",
                  "board of 9 rows x 3 columns is larger than 8 x 8"},
        FaultCase{"NoBoard", R"({"id":"a","letters":"REA","words":[{"word":"ARE"}]})", "the grid board has no rows or no columns"},
        FaultCase{"UnknownType", R"({"id":"a","type":2,"letters":"REA","words":[{"word":"ARE"}]})", "type 2 is neither"},
        FaultCase{"NoId", R"({"type":1,"letters":"REA","words":[{"word":"ARE"}]})", "the level has no id"},
        FaultCase{"WordsTouchEndToEnd", R"({"id":"a","type":0,"letters":"MARE","rowCount":1,"colCount":6,"words":[
                      {"word":"RAM","rowIndex":0,"colIndex":0},{"word":"ARE","rowIndex":0,"colIndex":3}]})",
                  "RAMARE: spelled across from (0, 0) but not one of the level's words"},
        FaultCase{"WordRunsIntoAnother", R"({"id":"a","type":0,"letters":"RAME","rowCount":3,"colCount":5,"words":[
                      {"word":"MARE","rowIndex":0,"colIndex":0},{"word":"ARE","vertical":true,"rowIndex":0,"colIndex":1},
                      {"word":"RAM","rowIndex":2,"colIndex":2}]})",
                  "ERAM: spelled across from (2, 1) but not one of the level's words"},
        FaultCase{"NoWords", R"({"id":"a","type":1,"letters":"REA","words":[]})", "the level has no words"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// A level the rules allow is accepted: advice about it is a warning, which
// the report counts on a line of its own and which fails nothing.
TEST(LevelChecker, AdviceIsAWarningThatLeavesTheCheckPassing)
{
    // The wheel is ARE itself, so ARE is spelled in order while ERA is not, and one warning is
    // expected.
    const Problems problems = CheckText(R"({"id":"a","type":1,"letters":"ARE","words":[{"word":"ARE"},{"word":"ERA"}]})");
    ASSERT_EQ(1u, problems.size()) << Joined(problems);
    EXPECT_TRUE(problems[0].warning);
    EXPECT_EQ("warning: level.json: ARE: the wheel's letters spell the word in order", problems[0].ToString());

    std::ostringstream out;
    // Warnings are counted apart from problems, so the report still ends with "no problems" and
    // the status is 0.
    EXPECT_EQ(0, ReportProblems(problems, "1 level file", out));
    EXPECT_EQ("warning: level.json: ARE: the wheel's letters spell the word in order\n"
              "1 warning in 1 level file (advice only)\n"
              "1 level file: no problems\n",
              out.str());

    // With a fault beside it, the fault alone decides the status.
    Problems both = problems;
    // No value is given for warning, and the entry has to count as a fault all the same: the
    // status becomes 1 and the problem line counts 1, not 2.
    both.push_back({"level.json", "REA", "not in the dictionary"});
    std::ostringstream again;
    EXPECT_EQ(1, ReportProblems(both, "1 level file", again));
    EXPECT_NE(std::string::npos, again.str().find("1 warning in 1 level file (advice only)\n1 problem in 1 level file\n"))
        << again.str();
}

TEST(LevelChecker, ListBoardHoldsAtMostTwelveWords)
{
    // A separate copy, because this test adds words and the lists in CheckText are shared.
    Lists lists;
    std::string text = R"({"id":"a","type":1,"letters":"ABCDEFGHIJKLM","words":[)";
    // A to M makes 13 words, one more than a list board may hold, each a tripled letter such as
    // AAA. Every word goes into both lists, in the case each list uses, so none is reported as
    // unknown.
    for (char c = 'A'; c <= 'M'; ++c) {
        const std::string word = std::string(3, c);
        lists.dictionary.Add(Text::ToLower(word));
        lists.common.Add(word);
        text += std::string(c == 'A' ? "" : ",") + R"({"word":")" + word + R"("})";
    }
    text += "]}";
    std::string error;
    const auto level = ParseLevel(text, error);
    ASSERT_TRUE(level) << error;
    Problems problems;
    LevelChecker(lists.dictionary, lists.common).Check(*level, "list.json", problems);
    // Each AAA-style word also uses its letter three times, which the wheel lacks.
    const auto tooMany = std::count_if(problems.begin(), problems.end(),
                                       [](const Problem& p) { return p.message == "13 words on a list board, more than 12"; });
    // The excess belongs to the level, so it must be reported once and not for each word.
    EXPECT_EQ(1, tooMany) << Joined(problems);
}

TEST(LevelJson, RejectsWhatTheGameWouldMisread)
{
    // The second text is a part of the error. Values such as 7 for an id or 1 for vertical must be
    // refused, not converted to the type that is wanted.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[1]", "the level is not a JSON object"},
        {R"({"id":7})", "\"id\" has the wrong type"},
        {R"({"type":"0"})", "\"type\" has the wrong type"},
        {R"({"words":{}})", "\"words\" is not an array"},
        {R"({"words":[{"word":"ARE","vertical":1}]})", "\"vertical\" has the wrong type"},
        {R"({"words":[{"word":"ARE","coinIndices":[1.5]}]})", "holds a value that is not a whole number"},
    };
    for (const auto& [text, expected] : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(ParseLevel(text, error)) << text;
        EXPECT_NE(std::string::npos, error.find(expected)) << text << " → " << error;
    }
}

TEST(LevelJson, MissingKeysReadAsEmptyAndAWrittenLevelReadsBack)
{
    std::string error;
    // With only the word given, the rest must read as zero, empty or false, so a level without a
    // type is a grid.
    const auto bare = ParseLevel(R"({"words":[{"word":"ARE"}]})", error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ(0, bare->type);
    EXPECT_EQ("", bare->id);
    EXPECT_FALSE(bare->words[0].vertical);
    EXPECT_EQ(0, bare->words[0].rowIndex);

    Level level;
    level.id = "x";
    level.letters = "ȚARĂ";
    level.rowCount = 2;
    level.colCount = 4;
    // The 1 has to come back as rowIndex and {0, 3} as coinIndices, so this depends on the order
    // of the fields too. ȚARĂ also takes letters outside ASCII through writing and reading.
    level.words.push_back({"ȚARĂ", false, false, 1, 0, {0, 3}});
    const auto again = ParseLevel(WriteLevel(level), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(level.letters, again->letters);
    EXPECT_EQ(1, again->words[0].rowIndex);
    EXPECT_EQ((std::vector<int>{0, 3}), again->words[0].coinIndices);

    // A list level carries no board keys at all.
    level.type = 1;
    // rowCount and the coins are still set on this level, so the type alone makes WriteLevel leave
    // the keys out.
    EXPECT_EQ(std::string::npos, WriteLevel(level).find("rowCount"));
    EXPECT_EQ(std::string::npos, WriteLevel(level).find("coinIndices"));
}

}  // namespace
