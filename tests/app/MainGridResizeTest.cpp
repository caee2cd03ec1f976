// The word game's screen laid out again for a screen of another shape in the
// middle of a level: the board's cells fit the board's new area, and the
// level goes on as it was.

#include <gtest/gtest.h>

#include <string>

#include "QuizPlayFixture.h"
#include "engine/core/World.h"
#include "word/field/WordBoardCell.h"
#include "word/field/WordBoardGrid.h"

namespace {

using namespace Engine;

// An object's rectangle in screen pixels.
Rect OnScreen(const SceneObject& o) {
    const Rect r = o.Transform().GetRect();
    const Matrix2D m = o.Transform().LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class MainGridResize : public QuizPlay::QuizApp {};

TEST_F(MainGridResize, TheBoardsCellsFitItsAreaWhateverTheScreensShape) {
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    Launch("ro", "Main_Grid", options);
    Press(world->Find("Canvas/Screens/home/PlayButton"));
    StepSeconds(2);
    SceneObject* area = world->Find("Canvas/Screens/game/BoardArea");
    ASSERT_NE(area, nullptr);
    auto* grid = area->GetComponentInChildren<Lexiweave::WordBoardGrid>();
    ASSERT_NE(grid, nullptr);
    const float reference = grid->GridCellSize();
    ASSERT_GT(reference, 0);

    struct Case {
        const char* what;
        Vec2 screen;
        EdgeInsets insets;
    };
    const Case cases[] = {
        {"a tall phone", {1080, 2400}, {}},
        {"a notch and a gesture bar that leave the board little height", {1080, 1920}, {0, 500, 0, 300}},
        {"half the size", {540, 960}, {0, 250, 0, 150}},
        {"back to the reference", {1080, 1920}, {}},
    };
    for (const Case& c : cases) {
        world->SetScreenSize(c.screen);
        world->SetSafeAreaInsets(c.insets);
        Step(2);
        const Rect board = OnScreen(*area);
        int cells = 0;
        for (int r = 0; r < 12; ++r)
            for (int col = 0; col < 12; ++col)
                if (Lexiweave::WordBoardCell* cell = grid->CellAt(r, col)) {
                    ++cells;
                    const Rect placed = OnScreen(cell->Owner());
                    EXPECT_GE(placed.y, board.y - 1) << c.what << ": cell " << r << "," << col << " below the board";
                    EXPECT_LE(placed.YMax(), board.YMax() + 1) << c.what << ": cell " << r << "," << col << " above the board";
                    EXPECT_GE(placed.x, board.x - 1) << c.what;
                    EXPECT_LE(placed.XMax(), board.XMax() + 1) << c.what;
                }
        EXPECT_GT(cells, 0) << c.what;
    }
    EXPECT_FLOAT_EQ(grid->GridCellSize(), reference) << "the cells' size at the reference shape comes back";
}

// On a screen wider than the 9:16 reference (a tablet held upright) the top
// bar reaches across it: the back button and the coins keep to its ends, as
// far from the edges as on a phone.
TEST_F(MainGridResize, TheTopBarKeepsToTheEndsOfAWideScreen) {
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    Launch("ro", "Main_Grid", options);
    Press(world->Find("Canvas/Screens/home/PlayButton"));
    StepSeconds(2);
    const Vec2 screen{1536, 2048};
    world->SetScreenSize(screen);
    Step(2);
    const float scale = screen.y / 1920;  // pixels per reference unit
    SceneObject* back = world->Find("Canvas/TopBar/BackButton");
    SceneObject* coins = world->Find("Canvas/TopBar/Coins");
    ASSERT_TRUE(back && coins);
    EXPECT_NEAR(OnScreen(*back).x, 20 * scale, 1) << "the back button's distance from the left edge";
    EXPECT_NEAR(screen.x - OnScreen(*coins).XMax(), 35 * scale, 1) << "the coins' distance from the right edge";
}

}  // namespace
