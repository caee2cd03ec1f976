/*
 * Runs LevelGenerator on a list of twelve Romanian words with a fixed random seed and examines
 * what comes back. The word lookup is tested by itself first, then whole levels made from a set of
 * letters, then levels made from a given word list. Levels made from letters are also passed to
 * LevelChecker, so they must satisfy its rules as well as the counts asserted here. A failed
 * request shows as an empty result, with the reason in the error string.
 */
#include "LevelChecker.h"
#include "LevelGenerator.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Levels;

struct Generator : testing::Test {
    WordList common;
    WordList dictionary;
    std::mt19937 random{7};

    void SetUp() override
    {
        // Ț and Ă words are included so that letters longer than one byte go through the same
        // paths as plain ones.
        for (const char* word : {"MARE", "ARE", "RAME", "ERA", "ARME", "RAM", "MAMA", "ȚARĂ", "RAȚĂ", "ARĂ", "LUP", "PUI"}) {
            common.Add(word);
            // Both lists hold the same words, in capitals in common and in small letters in the
            // dictionary.
            dictionary.Add(Text::ToLower(word));
        }
    }

    void ExpectSound(const Level& level)
    {
        Problems problems;
        LevelChecker(dictionary, common).Check(level, level.id, problems);
        // ADD_FAILURE does not stop the test, so one run lists all the problems of a level.
        for (const Problem& problem : problems)
            ADD_FAILURE() << problem.ToString();
    }
};

TEST_F(Generator, FindsTheCommonWordsSpelledFromTheLetters)
{
    const LevelGenerator generator(common, random);
    // Longer words come first and words of equal length keep the order of the list, so ARE, added
    // second, follows the three four-letter words. The small letters passed in still match the
    // capitals.
    const auto words = generator.SpellableWords("mare");
    EXPECT_EQ((std::vector<std::string>{"MARE", "RAME", "ARME", "ARE", "ERA", "RAM"}), words);
    // MAMA needs two Ms; Ț is a letter of its own, not a T.
    EXPECT_EQ((std::vector<std::string>{"ȚARĂ", "RAȚĂ", "ARĂ"}), generator.SpellableWords("ĂRAȚ"));
    // Plain T and A do not stand in for Ț and Ă, and the remaining words need an E, M, L or P.
    EXPECT_TRUE(generator.SpellableWords("TARA").empty());
}

TEST_F(Generator, GridLevelFromLettersIsSoundAndShuffled)
{
    LevelGenerator generator(common, random);
    LevelGenerator::Request request;
    request.id = "g1";
    request.minWords = 3;
    request.maxWords = 4;
    request.gridCoins = 2;
    std::string error;
    const auto level = generator.FromLetters("MARE", request, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ("g1", level->id);
    EXPECT_TRUE(level->IsGrid());
    // Six words can be spelled from MARE, so the limit of four decides the size.
    EXPECT_EQ(4u, level->words.size());
    EXPECT_EQ(4u, Text::LetterCount(level->letters));
    for (const LevelWord& word : level->words)
        EXPECT_NE(word.word, level->letters) << "the wheel must not read as a word";
    std::size_t coins = 0;
    for (const LevelWord& word : level->words)
        coins += word.coinIndices.size();
    EXPECT_EQ(2u, coins);
    ExpectSound(*level);
}

TEST_F(Generator, ListLevelCarriesCoinsOnOneWord)
{
    LevelGenerator generator(common, random);
    LevelGenerator::Request request;
    request.type = Level::Type::List;
    request.id = "l1";
    std::string error;
    const auto level = generator.FromLetters("ĂRAȚ", request, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(3u, level->words.size());
    // A list level has no cells to put coins on; a flag on a single word carries them instead.
    EXPECT_EQ(1, std::count_if(level->words.begin(), level->words.end(), [](const LevelWord& w) { return w.awardCoins; }));
    ExpectSound(*level);
}

TEST_F(Generator, FailsWhenTooFewWordsFit)
{
    LevelGenerator generator(common, random);
    LevelGenerator::Request request;
    request.minWords = 2;
    std::string error;
    // LUP spells only itself, as PUI needs an I, so one word is found where two are required.
    EXPECT_FALSE(generator.FromLetters("LUP", request, error));
    EXPECT_NE(std::string::npos, error.find("only 1 common words fit")) << error;
}

TEST_F(Generator, WordListGetsTheSmallestWheel)
{
    LevelGenerator generator(common, random);
    LevelGenerator::Request request;
    request.type = Level::Type::List;
    std::string error;
    // The wheel needs the highest count of a letter in any one word, not the sum: MAMA gives two
    // Ms and two As, ARE adds R and E but shares an A, which makes six letters instead of seven.
    const auto level = generator.FromWords({"mama", "are"}, request, error);
    ASSERT_TRUE(level) << error;
    // Sorting removes the wheel's order, which is not fixed, and leaves only which letters it has.
    std::u32string letters = Text::ToCodePoints(level->letters);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(U"AAEMMR", letters);

    EXPECT_FALSE(generator.FromWords({"MARE", "LUPUL"}, request, error));
    EXPECT_EQ("LUPUL is not in the common-word list", error);

    request.type = Level::Type::Grid;
    EXPECT_FALSE(generator.FromWords({"MARE", "LUP"}, request, error)) << "no shared letter, no crossword";
}

}  // namespace
