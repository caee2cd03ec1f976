/*
 * Drives a board that lists its words in columns, and checks how words are shared out, read,
 * scaled to fit, tapped and marked with coins. A test builds a PlayedLevel from generated or
 * literal JSON, passes its level to Setup and looks cells up by word through GetWordGridCells.
 * Revealing, hinting and shaking use the same lookup key, so a word from another level must simply
 * do nothing. Changes to the board size or the save are made before Setup, which builds the list
 * from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "word/field/CoinController.h"
#include "word/field/WordBoardList.h"
#include "word/game/GameController.h"
#include "word/support/BoardFixture.h"
#include "word/support/RecordingSound.h"

using namespace Engine;
using namespace Lexiweave;
using TestSupport::PlayedLevel;
using State = WordBoardCell::State;

namespace {
// A List level of `n` distinct three-letter words (the file's order is kept: equal lengths sort alphabetically).
std::string ListOf(int n) {
    std::string words;
    for (int i = 0; i < n; ++i) {
        // The first two letters count upwards in base 26, so 0 gives AAZ, 1 gives ABZ and 27 gives
        // BBZ. That keeps the words distinct and already alphabetical, and holds for n up to 676.
        std::string w = {char('A' + i / 26), char('A' + i % 26), 'Z'};
        words += (i ? "," : "") + std::string(R"({"word":")") + w + "\"}";
    }
    return R"({"id":"list","type":1,"letters":"ABZ","words":[)" + words + "]}";
}

// The board object needs the canvas from the base and the component needs the board object, so the
// order of these members matters.
struct WordBoardListTest : TestSupport::CanvasScene, ::testing::Test {
    TestSupport::RecordingSound sound;
    SceneObject& boardObject = SceneObject::Create("board", &canvas);
    WordBoardList& board = boardObject.AddComponent<WordBoardList>();

    WordBoardListTest() {
        boardObject.Transform().SetCentered({900, 700});
        board.cellTemplate = TestSupport::MakeBoardCell;
        board.Initialize();
    }
    // Words per active column of the built list.
    std::vector<int> BuiltColumns() {
        std::vector<int> out;
        SceneObject& container = *board.BoardContainer();
        // Columns left from a longer list may remain as inactive children, so only active ones
        // count. This matters when the 3-word case follows the 20-word one on the same board.
        for (int i = 0; i < container.ChildCount(); ++i)
            if (container.Child(i).ActiveSelf()) out.push_back(container.Child(i).ChildCount());
        return out;
    }
};
}  // namespace

TEST_F(WordBoardListTest, WordsSpreadOverColumnsFirstColumnsFullest) {
    struct Case {
        int words;
        // Words are divided evenly and the remainder goes one each to the first columns. For 20
        // over three columns that is 6 each with 2 left over, giving 7, 7, 6; 16 leaves 1 over,
        // giving 6, 5, 5. No words means no columns at all.
        std::vector<int> columns;
    } cases[] = {{7, {4, 3}}, {20, {7, 7, 6}}, {3, {3}}, {16, {6, 5, 5}}, {0, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(board.ColumnSizes(c.words), c.columns) << c.words << " words";
        PlayedLevel played(ListOf(c.words));
        board.Setup(played.level);
        EXPECT_EQ(BuiltColumns(), c.columns) << c.words << " words";
    }
}

TEST_F(WordBoardListTest, WordsReadDownTheFirstColumnThenTheNext) {
    PlayedLevel played(ListOf(7));
    board.Setup(played.level);
    Frames(1);
    const auto& words = played.data->Words();
    std::vector<WordBoardCell*> first = board.GetWordGridCells(words[0]);
    // Seven words split 4 and 3, so index 3 is the last word of the first column and index 4 the
    // first of the second. These two sit on either side of the break.
    std::vector<WordBoardCell*> fourth = board.GetWordGridCells(words[3]);
    std::vector<WordBoardCell*> fifth = board.GetWordGridCells(words[4]);
    ASSERT_EQ(first.size(), 3u);
    // A cell lies three levels below its column, hence the chain of parents.
    EXPECT_EQ(first[0]->Owner().Parent()->Parent()->Parent(), &board.BoardContainer()->Child(0));
    EXPECT_EQ(fourth[0]->Owner().Parent()->Parent()->Parent(), &board.BoardContainer()->Child(0));
    EXPECT_EQ(fifth[0]->Owner().Parent()->Parent()->Parent(), &board.BoardContainer()->Child(1));
    // Laid out: letters left to right, words top to bottom, columns left to right.
    Vec2 a = first[0]->RectT().WorldPosition(), b = first[1]->RectT().WorldPosition();
    Vec2 below = board.GetWordGridCells(words[1])[0]->RectT().WorldPosition();
    Vec2 nextColumn = fifth[0]->RectT().WorldPosition();
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(b.y, a.y, 1e-3);
    EXPECT_LT(below.y, a.y);
    EXPECT_GT(nextColumn.x, b.x);
    EXPECT_EQ(first[1]->Row, 0);
    // Row is the word's place in the whole list, not within its column: the fifth word tops the
    // second column yet has row 4. Col is the letter's place in the word.
    EXPECT_EQ(fifth[2]->Row, 4);
    EXPECT_EQ(fifth[2]->Col, 2);
}

TEST_F(WordBoardListTest, ALongListShrinksToFitTheBoard) {
    PlayedLevel played(ListOf(20));
    // The board is made smaller before Setup, so the list is built against the new size.
    boardObject.Transform().SetSizeDelta({300, 300});
    board.Setup(played.level);
    Frames(1);
    RectTransform& container = board.BoardContainer()->Transform();
    float scale = container.LocalScale().x;
    EXPECT_LT(scale, 1);
    // Width and Height are the container's own, before scaling, so they are multiplied by the
    // scale to get the space really taken. The extra 0.01 allows for rounding.
    EXPECT_LE(container.Width() * scale, 300.01f);
    EXPECT_LE(container.Height() * scale, 300.01f);
}

TEST_F(WordBoardListTest, RomanianLettersAndTheTappedLetter) {
    PlayedLevel played(R"({"id":"ro","type":1,"letters":"ȚARĂ","words":[{"word":"RAȚĂ"},{"word":"ȚARĂ"}]})");
    board.Setup(played.level);
    std::vector<WordBoardCell*> tara = board.GetWordGridCells(played.Word("ȚARĂ"));
    ASSERT_EQ(tara.size(), 4u);
    EXPECT_EQ(tara[0]->letterText->GetText(), "Ț");
    std::vector<std::pair<int, int>> taps;
    board.OnWordBoardCellClicked.AddListener([&](int r, int c) { taps.emplace_back(r, c); });
    // Calling OnClick directly needs no layout or pointer input. RAȚĂ is word 0 and ȚARĂ word 1,
    // so its third letter reports 1, 2.
    tara[2]->OnClick();  // the third letter of the second word
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(WordBoardListTest, ACoinWordShowsItsMarkersUntilRevealedAndPaysNothingItself) {
    GameController& game = SceneObject::Create("game").AddComponent<GameController>();
    Frames(1);
    const int start = game.Coins();

    PlayedLevel played(R"({"id":"c","type":1,"letters":"CASĂ","words":[{"word":"CASĂ","awardCoins":true},{"word":"AS"}]})");
    played.save->completed = true;  // the list board marks coins by the word's flag alone
    board.Setup(played.level);
    std::vector<WordBoardCell*> casa = board.GetWordGridCells(played.Word("CASĂ"));
    // The flag belongs to the word, so all of its letters carry a marker, unlike the grid board
    // where coins sit at chosen letters.
    for (WordBoardCell* cell : casa) EXPECT_TRUE(cell->coinObject->ActiveSelf());
    EXPECT_FALSE(board.GetWordGridCells(played.Word("AS"))[0]->coinObject->ActiveSelf());

    // Hinting first and revealing afterwards takes one letter through both steps, and neither may
    // change the balance.
    board.ShowLetterForHint(played.Word("CASĂ"), 1);
    board.ShowWord(played.Word("CASĂ"));
    EXPECT_EQ(game.Coins(), start);  // the rules pay, not the board
    for (WordBoardCell* cell : casa) EXPECT_FALSE(cell->coinObject->ActiveSelf());
    EXPECT_EQ(sound.Count("coins-awarded"), 0);
}

TEST_F(WordBoardListTest, AWordNotOnTheBoardHasNoCells) {
    PlayedLevel played(ListOf(3));
    PlayedLevel other(R"({"id":"o","type":1,"letters":"XY","words":[{"word":"XY"}]})");
    board.Setup(played.level);
    // An unknown word gives an empty list, not null cells, so the reveal and the shake below have
    // nothing to loop over.
    EXPECT_TRUE(board.GetWordGridCells(other.Word("XY")).empty());
    board.ShowWord(other.Word("XY"));  // nothing to reveal, nothing breaks
    board.ShakeWord(other.Word("XY"));
    // Frames are run so that anything the two calls had started by mistake would get to act before
    // the test ends.
    Frames(6);
}
