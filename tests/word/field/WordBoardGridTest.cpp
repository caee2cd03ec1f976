/*
 * Drives a grid board built from small JSON levels and checks its layout, letters, cell states,
 * coin markers, shaking, taps and cell reuse. A test wraps its JSON in a PlayedLevel, hands that
 * level to Setup, and may then reveal, hint, shake or fly coins before it reads the cells back
 * through CellAt or GetWordGridCells. Setup has to come first, since it places the cells and
 * restores saved words and hints, and a frame passes before positions are compared. The last test
 * needs no board and clones a single cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/UIAnimation.h"
#include "word/field/CoinController.h"
#include "word/field/WordBoardGrid.h"
#include "word/game/GameController.h"
#include "word/support/BoardFixture.h"
#include "word/support/RecordingSound.h"

using namespace Engine;
using namespace Lexiweave;
using TestSupport::PlayedLevel;
using State = WordBoardCell::State;

namespace {
// MARE across the top row, ARE down from its A; the E of ARE carries a coin.
const std::string kMare =
    R"({"id":"mare","type":0,"letters":"MARE","rowCount":3,"colCount":4,"words":[)"
    R"({"word":"MARE","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"ARE","vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[2]}]})";

// Only the row and column counts vary. The one word AB lies across the top row from the left
// corner, so a caller must ask for at least two columns.
std::string BoardOf(int rows, int cols) {
    return R"({"id":"b","letters":"AB","rowCount":)" + std::to_string(rows) + R"(,"colCount":)" +
           std::to_string(cols) + R"(,"words":[{"word":"AB","rowIndex":0,"colIndex":0}]})";
}

// Members are built in the order they are declared: the canvas comes from the base, the board
// object is created under it, and the board component is added to that object. Reordering them
// would use a reference before it is bound.
struct WordBoardGridTest : TestSupport::CanvasScene, ::testing::Test {
    TestSupport::RecordingSound sound;
    SceneObject& boardObject = SceneObject::Create("board", &canvas);
    WordBoardGrid& board = boardObject.AddComponent<WordBoardGrid>();

    WordBoardGridTest() {
        boardObject.Transform().SetCentered({600, 400});
        board.cellTemplate = TestSupport::MakeBoardCell;
        board.Initialize();
    }
    // Counts animations on the cell and everything below it, inactive objects included. A
    // destroyed component can still turn up in the list, so those are left out of the count.
    int AnimationsOn(WordBoardCell& cell) {
        std::vector<UIAnimation*> all;
        cell.Owner().GetComponentsInChildren(all, true);
        int live = 0;
        for (UIAnimation* a : all) live += !a->IsDestroyed();
        return live;
    }
};
}  // namespace

TEST_F(WordBoardGridTest, CellSizeIsTheLargestThatFits) {
    struct Case {
        int rows, cols;
        // The board is 600 x 400 with gaps of 10. For 5 x 8 the width allows (600 - 70) / 8 =
        // 66.25 and the height (400 - 40) / 5 = 72, so the smaller wins. For 2 x 2 the height
        // decides: (400 - 10) / 2 = 195. For 1 x 2 the room would allow 295, but the size stops at
        // 200.
        float size;
    } cases[] = {{5, 8, 66.25f}, {2, 2, 195}, {1, 2, 200}};
    for (const Case& c : cases) {
        PlayedLevel played(BoardOf(c.rows, c.cols));
        board.Setup(played.level);
        Frames(1);
        EXPECT_FLOAT_EQ(board.GridCellSize(), c.size) << c.rows << " x " << c.cols;
        // The container shrinks to the grid it holds.
        EXPECT_FLOAT_EQ(board.BoardContainer()->Transform().Width(), c.cols * c.size + (c.cols - 1) * 10);
        // At 5 x 8 the height is 5 * 66.25 + 4 * 10 = 371.25, short of the board's 400, while the
        // width uses the full 600.
        EXPECT_FLOAT_EQ(board.BoardContainer()->Transform().Height(), c.rows * c.size + (c.rows - 1) * 10);
        WordBoardCell* cell = board.CellAt(0, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(cell->RectT().LocalScale().x * 100, c.size);  // the 100-wide template scaled to the cell
    }
}

TEST_F(WordBoardGridTest, PlaceholdersFillRowByRowFromTheTopLeft) {
    PlayedLevel played(kMare);
    board.Setup(played.level);
    Frames(1);
    SceneObject& container = *board.BoardContainer();
    // Squares without a letter get a placeholder too, so 3 x 4 gives 12 children and a child's
    // index is row * 4 + column: cell_1_1 is 1 * 4 + 1 = 5.
    ASSERT_EQ(container.ChildCount(), 12);
    EXPECT_EQ(container.Child(0).Name(), "cell_0_0");
    EXPECT_EQ(container.Child(5).Name(), "cell_1_1");
    EXPECT_EQ(container.Child(11).Name(), "cell_2_3");
    Vec2 a = board.CellAt(0, 0)->RectT().WorldPosition(), b = board.CellAt(0, 1)->RectT().WorldPosition();
    Vec2 below = board.CellAt(1, 1)->RectT().WorldPosition();
    EXPECT_NEAR(b.x - a.x, board.GridCellSize() + 10, 1e-3);
    // World y grows upwards, so the lower row has the smaller y and the difference is positive.
    // Here the height sets the size, (400 - 20) / 3 = 126.67, and neighbours stand about 136.67
    // apart.
    EXPECT_NEAR(b.y - below.y, board.GridCellSize() + 10, 1e-3);
    EXPECT_EQ(board.CellAt(1, 0), nullptr);  // no word passes there
    EXPECT_EQ(board.CellAt(0, 1)->letterText->GetText(), "A");  // shared by both words, made once
    EXPECT_EQ(board.CellAt(2, 1)->letterText->GetText(), "E");
    EXPECT_EQ(board.CellAt(0, 2)->letterBackground->GetColor(), played.pack.color);
}

TEST_F(WordBoardGridTest, RomanianLettersTakeOneCellEach) {
    PlayedLevel played(R"({"id":"r","letters":"ȚARĂ","rowCount":1,"colCount":4,"words":[{"word":"ȚARĂ"}]})");
    board.Setup(played.level);
    std::vector<WordBoardCell*> cells = board.GetWordGridCells(played.Word("ȚARĂ"));
    // Ț and Ă take two bytes each in UTF-8, so the word is six bytes long but four characters.
    // Splitting it by bytes would give six cells with broken letters.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->letterText->GetText(), "Ț");
    EXPECT_EQ(cells[3]->letterText->GetText(), "Ă");
}

TEST_F(WordBoardGridTest, RevealedWordAnimatesCellByCellFromAnInvisibleStart) {
    PlayedLevel played(kMare);
    board.Setup(played.level);
    // No frame runs between this call and the first checks, so ShowWord itself must put the cells
    // into their starting look. Otherwise a letter could flash at full size before its animation
    // begins.
    board.ShowWord(played.Word("MARE"), true);
    std::vector<WordBoardCell*> cells = board.GetWordGridCells(played.Word("MARE"));
    for (WordBoardCell* cell : cells) {
        EXPECT_EQ(cell->CurrentState, State::Found);
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 0);  // the starting look shows at once
        EXPECT_FLOAT_EQ(cell->letterText->Transform().LocalScale().x, 0);
        EXPECT_TRUE(cell->letterBackground->Owner().ActiveSelf());
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        UIAnimation* grow = UIAnimation::GetAnimation(cells[i]->letterText->Owner(), UIAnimation::Type::ScaleX);
        ASSERT_NE(grow, nullptr);
        // Each cell starts 0.01 s after the one before it: 0, 0.01, 0.02 and 0.03 s for M, A, R
        // and E.
        EXPECT_NEAR(grow->startDelay, 0.01f * float(i), 1e-6);
        EXPECT_FLOAT_EQ(grow->duration, 0.5f);
        EXPECT_EQ(grow->style, UIAnimation::Style::Custom);
    }
    // The last letter finishes 0.03 + 0.5 = 0.53 s after the reveal, so these frames have to cover
    // at least that much time.
    Frames(11);
    for (WordBoardCell* cell : cells) {
        EXPECT_FLOAT_EQ(cell->letterText->GetColor().a, 1);
        EXPECT_FLOAT_EQ(cell->letterText->Transform().LocalScale().y, 1);
        EXPECT_FLOAT_EQ(cell->letterBackground->GetColor().a, 1);
    }
}

TEST_F(WordBoardGridTest, CellsOnlyMoveForward) {
    PlayedLevel played(kMare);
    board.Setup(played.level);
    WordBoardCell& m = *board.CellAt(0, 0);
    EXPECT_FLOAT_EQ(m.letterText->GetColor().a, 0);
    // A blank cell hides its letter through alpha and its tile by being inactive. A hint changes
    // only the letter, which is why the tile is still off after the hint below.
    EXPECT_FALSE(m.letterBackground->Owner().ActiveSelf());
    board.ShowLetterForHint(played.Word("MARE"), 0, false);
    EXPECT_EQ(m.CurrentState, State::Hint);
    EXPECT_FLOAT_EQ(m.letterText->GetColor().a, 1);
    EXPECT_FALSE(m.letterBackground->Owner().ActiveSelf());
    board.ShowWord(played.Word("MARE"), false);
    EXPECT_EQ(m.CurrentState, State::Found);
    board.ShowLetterForHint(played.Word("MARE"), 0, true);  // a hint on a found cell changes nothing
    EXPECT_EQ(m.CurrentState, State::Found);
    // The last hint asked for an animation, so a count of zero shows that the found cell ignored
    // the whole request and not just the change of state.
    EXPECT_EQ(AnimationsOn(m), 0);
}

TEST_F(WordBoardGridTest, CoinMarkersFollowTheWordsAndTheCompletedFlag) {
    {
        PlayedLevel played(kMare);
        board.Setup(played.level);
        // A coin index counts letters within its word. ARE starts at row 0, column 1 and runs
        // down, so index 2 is row 2, column 1. The A shared with MARE is index 0 here and carries
        // no coin.
        EXPECT_TRUE(board.CellAt(2, 1)->HasCoin);
        EXPECT_TRUE(board.CellAt(2, 1)->coinObject->ActiveSelf());
        EXPECT_FALSE(board.CellAt(0, 1)->coinObject->ActiveSelf());
    }
    PlayedLevel replay(kMare, /*completed=*/true);
    board.Setup(replay.level);
    EXPECT_FALSE(board.CellAt(2, 1)->HasCoin);  // a completed level pays no coins again
    EXPECT_FALSE(board.CellAt(2, 1)->coinObject->ActiveSelf());
    board.ShowWord(replay.Word("ARE"));
    EXPECT_EQ(sound.Count("coins-awarded"), 0);
}

TEST_F(WordBoardGridTest, RestoringProgressAnimatesAndPaysNothing) {
    PlayedLevel played(R"({"id":"rs","letters":"MARE","rowCount":3,"colCount":4,"words":[)"
                       R"({"word":"MARE","coinIndices":[3]},{"word":"ARE","vertical":true,"colIndex":1,"coinIndices":[2]},)"
                       R"({"word":"ME","rowIndex":2,"colIndex":2,"coinIndices":[0]}]})");
    // Progress is written into the save before Setup, because Setup is what turns it into cell
    // states.
    played.save->foundWords = {"MARE", "ARE"};
    played.save->HintIndicesFor("ME")->at(0) = true;
    board.Setup(played.level);
    EXPECT_EQ(board.CellAt(0, 3)->CurrentState, State::Found);
    EXPECT_EQ(board.CellAt(1, 1)->CurrentState, State::Found);
    // ME starts at row 2, column 2. Only its first flag is set, so the M is hinted and the E
    // beside it stays blank.
    EXPECT_EQ(board.CellAt(2, 2)->CurrentState, State::Hint);
    EXPECT_EQ(board.CellAt(2, 3)->CurrentState, State::Blank);
    // The three words cover 8 of the 12 squares. CellAt gives null for the other four, so they are
    // skipped.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (WordBoardCell* cell = board.CellAt(r, c)) {
                EXPECT_EQ(AnimationsOn(*cell), 0) << r << "," << c;
            }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(board.CellAt(0, 3)->coinObject->ActiveSelf());  // found: the coin marker goes
}

TEST_F(WordBoardGridTest, ShakeMovesNeighboursOppositeWaysAcrossTheWord) {
    PlayedLevel played(kMare);
    board.Setup(played.level);
    struct Case {
        std::string word;
        bool vertical;
    } cases[] = {{"MARE", false}, {"ARE", true}};
    for (const Case& c : cases) {
        std::vector<WordBoardCell*> cells = board.GetWordGridCells(played.Word(c.word));
        board.ShakeWord(played.Word(c.word));
        // Offsets for letters at even positions, one per frame; odd positions take the opposite
        // sign. In the first frame M and R move by 10 while A and E move by -10. The closing 0
        // brings the A shared by both words back to rest before the second word shakes.
        const float even[] = {10, -10, 10, -10, 0};
        for (int step = 0; step < 5; ++step) {
            Frames(1);
            for (size_t j = 0; j < cells.size(); ++j) {
                Vec2 p = cells[j]->RectT().AnchoredPosition();
                // A word lying across shakes up and down, and a word running down shakes sideways.
                // Movement along the word stays at zero.
                float across = c.vertical ? p.x : p.y, along = c.vertical ? p.y : p.x;
                EXPECT_NEAR(across, j % 2 == 0 ? even[step] : -even[step], 1e-3) << c.word << " step " << step;
                EXPECT_FLOAT_EQ(along, 0);
            }
        }
    }
}

TEST_F(WordBoardGridTest, TappingACellReportsItsRowAndColumn) {
    PlayedLevel played(kMare);
    board.Setup(played.level);
    std::vector<std::pair<int, int>> taps;
    board.OnWordBoardCellClicked.AddListener([&](int r, int c) { taps.emplace_back(r, c); });
    // The tap is aimed at a world position, so the layout must have run first. Press and release
    // then go in on separate frames at the same point, and must give exactly one report.
    Frames(1);
    Vec2 at = board.CellAt(2, 1)->RectT().WorldPosition();
    world.GetInput().PushPointer({PointerEvent::Kind::Down, 0, at, false});
    Frames(1);
    world.GetInput().PushPointer({PointerEvent::Kind::Up, 0, at, false});
    Frames(1);
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(WordBoardGridTest, ANewLevelReusesThePooledCellsAsNew) {
    PlayedLevel first(kMare);
    board.Setup(first.level);
    board.ShowWord(first.Word("MARE"), true);
    board.ShakeWord(first.Word("MARE"));
    Frames(2);  // cut short mid-animation
    PlayedLevel second(kMare);
    board.Setup(second.level);
    // Eleven frames are enough for a reveal and five for a shake, so an old animation that
    // survived the second Setup would have altered the cells by now.
    Frames(12);
    for (int c = 0; c < 4; ++c) {
        WordBoardCell& cell = *board.CellAt(0, c);
        EXPECT_EQ(cell.CurrentState, State::Blank);
        EXPECT_FLOAT_EQ(cell.letterText->GetColor().a, 0);
        // The interrupted reveal began by setting the scale to 0. A reused cell must get its full
        // scale back, since a blank letter is hidden by alpha alone.
        EXPECT_FLOAT_EQ(cell.letterText->Transform().LocalScale().x, 1);
        EXPECT_EQ(cell.RectT().AnchoredPosition(), (Vec2{0, 0}));
    }
    int cellsMade = 0;
    std::vector<WordBoardCell*> all;
    // Inactive cells are counted as well. The level uses six, 4 + 3 less the shared A, and the
    // rest are spares; making new cells for the second level would push the total past nine.
    boardObject.GetComponentsInChildren(all, true);
    cellsMade = int(all.size());
    EXPECT_EQ(cellsMade, 9);  // the pool's first nine, taken again
}

// Which cells pay is the rules' decision: the board reveals without paying
// and flies the coins it is told were paid, from the cells' markers.
TEST_F(WordBoardGridTest, TheBoardPaysNothingItselfAndFliesTheCoinsItIsTold) {
    GameController& game = SceneObject::Create("game").AddComponent<GameController>();
    SceneObject& layer = SceneObject::Create("flying_coins", &canvas);
    SceneObject& icon = SceneObject::Create("coin_icon", &canvas);
    SceneObject& coinImage = SceneObject::Create("coin", &canvas);
    coinImage.SetActive(false);
    CoinController& coins = SceneObject::Create("coins", &canvas).AddComponent<CoinController>();
    coins.animationContainer = &layer;
    coins.animateTo = &icon;
    coins.coinTemplate = &coinImage;
    Frames(1);
    const int start = game.Coins();
    // Landed coins stay in the pool as inactive objects, so the active ones are counted and not
    // the size of the pool.
    auto flying = [&] {
        int n = 0;
        for (const auto& coin : coins.CoinPool().InstantiatedObjects()) n += coin->ActiveSelf() ? 1 : 0;
        return n;
    };

    PlayedLevel played(kMare);
    board.Setup(played.level);
    board.ShowLetterForHint(played.Word("ARE"), 2);  // the coin cell, hinted
    board.ShowWord(played.Word("ARE"));
    EXPECT_EQ(game.Coins(), start);
    EXPECT_EQ(sound.Count("coins-awarded"), 0);
    EXPECT_EQ(flying(), 0);

    // The list of letter indices decides how many coins fly, not the change in balance: one index
    // gives one coin although the total rises by two.
    board.FlyCoins(played.Word("ARE"), {2}, start, start + 2);  // one coin, from the E's marker
    EXPECT_EQ(sound.Count("coins-awarded"), 1);
    EXPECT_EQ(flying(), 1);
    Frames(12);  // the coin lands
    EXPECT_EQ(flying(), 0);
}

TEST(WordBoardCellClone, ACloneRefersOnlyToItsOwnParts) {
    World world;
    SceneObject& holder = SceneObject::Create("holder");
    SceneObject& original = TestSupport::MakeBoardCell(holder);
    SceneObject& copy = original.Clone(&holder);
    auto* cell = copy.GetComponent<WordBoardCell>();
    ASSERT_NE(cell, nullptr);
    // If the copy kept pointers to the original's children, changing the copy's letter, tile or
    // coin would alter the original instead.
    EXPECT_TRUE(cell->letterText->Owner().IsChildOf(copy));
    EXPECT_TRUE(cell->letterBackground->Owner().IsChildOf(copy));
    EXPECT_TRUE(cell->coinObject->IsChildOf(copy));
}
