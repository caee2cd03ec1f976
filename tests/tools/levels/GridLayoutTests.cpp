/*
 * Checks the crossword layout search from outside: word lists go in as code points, and the
 * returned placements are drawn on a board and read back. The reading helper proves that a layout
 * is sound without assuming any particular arrangement, so the tests fix only sizes, order and
 * whether a layout exists. Board limits are tried both at their defaults and tightened through the
 * options.
 */
#include "GridLayout.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace Levels;

std::vector<std::u32string> Words(std::initializer_list<const char*> words)
{
    // Code points make one letter one cell; in UTF-8 a letter such as Ț takes two bytes and would
    // fill two.
    std::vector<std::u32string> result;
    for (const char* word : words)
        result.push_back(Text::ToCodePoints(word));
    return result;
}

// Draws the layout and reads back every run of two or more letters across
// and down: a sound crossword spells exactly its own words, once each.
void ExpectSpellsOnlyItsWords(const GridLayout::Result& layout, const std::vector<std::u32string>& words)
{
    std::vector<std::u32string> board(static_cast<std::size_t>(layout.rows), std::u32string(static_cast<std::size_t>(layout.cols), U'.'));
    for (const GridLayout::Placement& p : layout.placements) {
        for (std::size_t i = 0; i < p.word.size(); ++i) {
            const int r = p.vertical ? p.row + static_cast<int>(i) : p.row;
            const int c = p.vertical ? p.col : p.col + static_cast<int>(i);
            // Checked before the cell is touched, as indexing the board does no range check of its
            // own. A failed ASSERT leaves only this helper, so the calling test goes on with its
            // next word set.
            ASSERT_TRUE(r >= 0 && r < layout.rows && c >= 0 && c < layout.cols) << Text::ToUtf8(p.word);
            char32_t& cell = board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A crossing may reuse a cell only with the same letter; '.' marks a cell still empty.
            ASSERT_TRUE(cell == U'.' || cell == p.word[i]) << "letters disagree at " << r << "," << c;
            cell = p.word[i];
        }
    }
    // A multiset, so a word spelled twice on the board fails even though it belongs to the list.
    std::multiset<std::u32string> spelled;
    const auto collect = [&](auto at, int lines, int length) {
        for (int line = 0; line < lines; ++line) {
            std::u32string run;
            // Runs one step past the end, where a '.' stands in for the edge, so that a run
            // touching the border is closed and counted like any other.
            for (int k = 0; k <= length; ++k) {
                const char32_t c = k < length ? at(line, k) : U'.';
                if (c != U'.') {
                    run += c;
                    continue;
                }
                // Single letters are just the cells of a crossing word. With MARE across and ARE
                // down from its A, the rows below hold only R and E, and the runs found are MARE
                // and ARE.
                if (run.size() >= 2)
                    spelled.insert(run);
                run.clear();
            }
        }
    };
    collect([&](int r, int c) { return board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }, layout.rows, layout.cols);
    // The same walk with the arguments swapped: the line is now a column and the step a row.
    collect([&](int c, int r) { return board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }, layout.cols, layout.rows);
    EXPECT_EQ(std::multiset<std::u32string>(words.begin(), words.end()), spelled);
}

TEST(GridLayout, LaysOutConnectedCrosswordsThatSpellOnlyTheirWords)
{
    // ARE is also the tail of MARE, yet it needs a run of its own, because runs are read at full
    // length.
    const std::vector<std::u32string> sets[] = {
        Words({"MARE", "ARE"}),
        Words({"ARE", "ERA", "RAME", "MARE", "ARME", "RAM"}),
        Words({"CÂRNAT", "CRETA", "CÂNTA", "CATÂR", "ECRAN", "CARTE", "CARNE", "RAC", "NET"}),
        Words({"ȚARĂ", "RAȚĂ", "ARĂ"}),
    };
    for (const auto& words : sets) {
        const auto layout = GridLayout::Find(words);
        ASSERT_TRUE(layout) << Text::ToUtf8(words[0]);
        EXPECT_LE(layout->rows, 8);
        EXPECT_LE(layout->cols, 8);
        EXPECT_LE(layout->rows, layout->cols) << "boards are laid no taller than wide";
        ASSERT_EQ(words.size(), layout->placements.size());
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_EQ(i, layout->placements[i].source) << "placements follow the given order";
        ExpectSpellsOnlyItsWords(*layout, words);
    }
}

TEST(GridLayout, KeepsTheSmallestBoard)
{
    // MARE across and ARE down through any shared letter: 3 rows x 4 columns.
    const auto layout = GridLayout::Find(Words({"ARE", "MARE"}));
    ASSERT_TRUE(layout);
    // ARE across with MARE down would need 4 rows and 3 columns; the rule that boards are no
    // taller than wide settles which number is which.
    EXPECT_EQ(3, layout->rows);
    EXPECT_EQ(4, layout->cols);
}

TEST(GridLayout, AnswersNoneWhenTheWordsCannotAllBePlaced)
{
    // No shared letter; a word longer than the board; and a third word that
    // could only run alongside the others.
    EXPECT_FALSE(GridLayout::Find(Words({"MARE", "LUP"})));
    EXPECT_FALSE(GridLayout::Find(Words({"ABCDEFGHI"})));
    // A is the only shared letter. AB and AC can cross on it, but that cell is then used in both
    // directions and AD has nowhere to join.
    EXPECT_FALSE(GridLayout::Find(Words({"AB", "AC", "AD", "AE", "AF"})));
    EXPECT_FALSE(GridLayout::Find(std::vector<std::u32string>{}));
}

TEST(GridLayout, RespectsTighterLimits)
{
    GridLayout::Options options;
    options.maxRows = 3;
    options.maxCols = 4;
    const auto layout = GridLayout::Find(Words({"ARE", "MARE"}), options);
    ASSERT_TRUE(layout);
    EXPECT_EQ(3, layout->rows);
    EXPECT_EQ(4, layout->cols);
    // Crossing words need one of them to run down, and the shorter has 3 letters, so 2 rows can
    // never do.
    options.maxRows = 2;
    EXPECT_FALSE(GridLayout::Find(Words({"ARE", "MARE"}), options));
}

}  // namespace
