/*
 * Builds small UI scenes under one canvas and checks where layout puts the children and how many
 * passes it spends. A test adds groups, fitters and sized children, calls world.Step so that the
 * UIRuntime built on the same world can run layout, and then reads the rectangles back.
 * PlacedInParent turns those into distances from the parent's top-left corner, so expected values
 * follow by hand from padding, spacing and sizes. Settings written straight to fields before the
 * first step are picked up by that step's pass. Tests about cost compare PassCount before and
 * after, so they depend on the scene having settled first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using UiTest::MakeBox;
using UiTest::MakeCanvas;
using UiTest::MakeImage;

namespace {

// A child's rectangle measured from its parent's top-left corner, y down.
struct Placed {
    float left, top, width, height;
};

// Both rectangles are relative to their own object's pivot with y up, so the child's is first
// moved by its local position. For a 400 × 400 parent with a centred pivot and a 100 × 100 child
// centred at (-150, 150), left is -150 - 50 + 200 = 0 and top is 200 - (150 + 50) = 0. The child
// must have a parent, because Parent() is dereferenced directly.
Placed PlacedInParent(const SceneObject& child) {
    const RectTransform& t = child.Transform();
    Rect parent = child.Parent()->Transform().GetRect();
    Rect own = t.GetRect();
    Vec2 p = t.LocalPosition();
    return {p.x + own.x - parent.x, parent.YMax() - (p.y + own.YMax()), own.width, own.height};
}

// The box starts at the same size that its LayoutElement prefers. A group that controls sizes and
// one that leaves them alone therefore work from equal lengths, and one table of cases can serve
// both.
SceneObject& AddSized(const std::string& name, SceneObject& parent, float preferredWidth, float preferredHeight) {
    SceneObject& child = MakeBox(name, parent, {preferredWidth, preferredHeight});
    auto& element = child.AddComponent<LayoutElement>();
    element.preferredWidth = preferredWidth;
    element.preferredHeight = preferredHeight;
    return child;
}

class LayoutTest : public ::testing::Test {
protected:
    // Declaration order matters here: ui is constructed from world, so world has to come first and
    // is destroyed after it. The canvas is made last, once both exist.
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = MakeCanvas("Canvas");
};

// Three columns with a pitch of 100 + 10 = 110. Cell 5 is in column 5 % 3 = 2 and row 5 / 3 = 1,
// so it belongs at left 220, top 110.
TEST_F(LayoutTest, GridFillsRowsFromTheTopLeftWithSpacing) {
    SceneObject& grid = MakeBox("Grid", canvas, {400, 400});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    std::vector<SceneObject*> cells;
    // The cells start at 30 × 30 so that the size checks below pass only if the grid imposes its
    // own cell size.
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeBox("Cell" + std::to_string(i), grid, {30, 30}));
    world.Step(0.016f);

    for (int i = 0; i < 7; ++i) {
        Placed p = PlacedInParent(*cells[size_t(i)]);
        // Adds the cell index to any failure message from this round of the loop.
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(p.left, float(i % 3) * 110);
        EXPECT_FLOAT_EQ(p.top, float(i / 3) * 110);
        EXPECT_FLOAT_EQ(p.width, 100);
        EXPECT_FLOAT_EQ(p.height, 100);
    }
}

// Alignment works on the block of cells as a whole, within what the padding leaves over, and not
// on the full rectangle.
TEST_F(LayoutTest, GridBlockIsAlignedInsideItsPadding) {
    SceneObject& grid = MakeBox("Grid", canvas, {400, 400});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 50};
    // The order is left, right, top, bottom, so this insets 20 on the left and 10 at the top.
    layout.padding = {20, 0, 10, 0};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    layout.childAlignment = TextAnchor::UpperCenter;
    SceneObject& first = MakeBox("A", grid, {1, 1});
    MakeBox("B", grid, {1, 1});
    world.Step(0.016f);
    // 200 wide block in 380 of inner width: 90 each side, after the 20 left inset.
    EXPECT_FLOAT_EQ(PlacedInParent(first).left, 110);
    // Upper alignment leaves the block against the top padding, so the unused height stays below
    // it.
    EXPECT_FLOAT_EQ(PlacedInParent(first).top, 10);
}

// One row of the table for a horizontal or vertical group. The three vectors run in parallel, one
// entry per child, and must have equal lengths because the test indexes the expected ones by child
// number.
struct LineCase {
    const char* name;
    bool vertical;
    // Applied to both axes at once, as is forceExpand, although only the axis along the line is
    // measured.
    bool controlSize;
    bool forceExpand;
    float spacing;
    float containerLength;  // along the line
    std::vector<float> lengths;  // children's preferred (and current) lengths along the line
    std::vector<float> expectedStarts;
    std::vector<float> expectedLengths;
};

// Takes the world, runtime and canvas from LayoutTest and adds the table row as the parameter.
class LineLayoutTest : public LayoutTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayoutTest, PlacesChildrenAlongTheLine) {
    const LineCase& c = GetParam();
    // The cross axis is fixed at 300, far more than the 40 that the children prefer there, so it
    // does not constrain them.
    Vec2 size = c.vertical ? Vec2{300, c.containerLength} : Vec2{c.containerLength, 300};
    SceneObject& box = MakeBox("Box", canvas, size);
    // The settings below are written through the common base class, which lets one body serve both
    // directions.
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (c.vertical) group = &box.AddComponent<VerticalLayoutGroup>();
    else group = &box.AddComponent<HorizontalLayoutGroup>();
    group->spacing = c.spacing;
    // Equal padding on all sides makes the first child start at 5 in either direction and takes 10
    // off the length to share out.
    group->padding = {5, 5, 5, 5};
    group->childControlWidth = group->childControlHeight = c.controlSize;
    group->childForceExpandWidth = group->childForceExpandHeight = c.forceExpand;
    std::vector<SceneObject*> children;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
        float l = c.lengths[i];
        // The length goes to height or width according to direction, and the other side gets 40.
        children.push_back(&(c.vertical ? AddSized("C", box, 40, l) : AddSized("C", box, l, 40)));
    }
    world.Step(0.016f);

    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        Placed p = PlacedInParent(*children[i]);
        EXPECT_FLOAT_EQ(c.vertical ? p.top : p.left, c.expectedStarts[i]);
        EXPECT_FLOAT_EQ(c.vertical ? p.height : p.width, c.expectedLengths[i]);
    }
}

// Starts are the padding plus the lengths and gaps before a child. With forced expansion, 500 - 10
// padding - 10 spacing leaves 480, so two children get 240 each and the second starts at 5 + 240 +
// 10 = 255. Without size control the cells still expand: (410 - 10) / 2 = 200 puts the second at
// 205, while both children stay 100 long. When space is short, 110 - 10 - 10 = 90 gives 45 each,
// with the second at 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLayoutTest,
    ::testing::Values(
        LineCase{"HorizontalPreferredSizes", false, true, false, 10, 600, {100, 200}, {5, 115}, {100, 200}},
        LineCase{"HorizontalForceExpandSharesTheSurplus", false, true, true, 10, 500, {100, 100}, {5, 255}, {240, 240}},
        LineCase{"HorizontalKeepsSizesWithoutControl", false, false, false, 20, 600, {50, 70, 30}, {5, 75, 165}, {50, 70, 30}},
        LineCase{"VerticalPreferredSizes", true, true, false, 15, 600, {80, 60}, {5, 100}, {80, 60}},
        LineCase{"VerticalExpandedCellsWithoutControl", true, false, true, 0, 410, {100, 100}, {5, 205}, {100, 100}},
        LineCase{"VerticalShrinksTowardsMinimumWhenShort", true, true, false, 10, 110, {100, 100}, {5, 60}, {45, 45}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same row is laid out twice, first with the child keeping its own height and then with the
// group stretching it over the inner height.
TEST_F(LayoutTest, ChildrenFillTheCrossAxisOrAlignInIt) {
    SceneObject& box = MakeBox("Row", canvas, {600, 200});
    auto& row = box.AddComponent<HorizontalLayoutGroup>();
    // Left and right are 0, top and bottom 20, which leaves 200 - 40 = 160 of inner height. The
    // child's 60 then leaves 100 spare, and half of that below the top padding gives 20 + 50 = 70.
    row.padding = {0, 0, 20, 20};
    row.childForceExpandWidth = false;
    row.childControlHeight = false;
    row.childForceExpandHeight = false;
    row.childAlignment = TextAnchor::MiddleLeft;
    SceneObject& small = AddSized("Small", box, 100, 60);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(PlacedInParent(small).top, 70);  // centred in the 160 inner height
    EXPECT_FLOAT_EQ(PlacedInParent(small).height, 60);

    row.childControlHeight = true;
    row.childForceExpandHeight = true;
    // The two settings above are plain field writes made after a finished pass, so a new pass has
    // to be requested by hand. Without it the next step could leave the old placement in place.
    row.SetLayoutDirty();
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(PlacedInParent(small).top, 20);
    EXPECT_FLOAT_EQ(PlacedInParent(small).height, 160);
}

// An inactive child and one with ignoreLayout are both skipped, and neither leaves a gap or an
// extra spacing behind.
TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    SceneObject& box = MakeBox("Column", canvas, {300, 600});
    auto& column = box.AddComponent<VerticalLayoutGroup>();
    // Keeps the spare height of the 600 tall column from being shared among the children, so
    // positions depend on the preferred 50 and the spacing alone.
    column.childForceExpandHeight = false;
    column.spacing = 10;
    SceneObject& a = AddSized("A", box, 100, 50);
    SceneObject& hidden = AddSized("Hidden", box, 100, 50);
    SceneObject& ignored = AddSized("Ignored", box, 100, 50);
    ignored.GetComponent<LayoutElement>()->ignoreLayout = true;
    // An arbitrary position that the group would overwrite if it still placed this child.
    ignored.Transform().SetAnchoredPosition({7, 7});
    SceneObject& b = AddSized("B", box, 100, 50);
    hidden.SetActive(false);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(PlacedInParent(a).top, 0);
    // B follows A directly: 50 + 10 = 60, although two siblings stand between them.
    EXPECT_FLOAT_EQ(PlacedInParent(b).top, 60);
    EXPECT_EQ(ignored.Transform().AnchoredPosition(), (Vec2{7, 7}));

    // Activation alone must bring on a new layout, as nothing is marked dirty here. Hidden returns
    // to its sibling place at 60 and pushes B to 120, while the ignored child in between still
    // counts for nothing.
    hidden.SetActive(true);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(PlacedInParent(hidden).top, 60);
    EXPECT_FLOAT_EQ(PlacedInParent(b).top, 120);
}

// The fitter takes its size from the grid on the same object, so the box shrinks from 1000 to what
// the cells, gaps and padding need.
TEST_F(LayoutTest, ContentSizeFitterShrinksAContainerToItsGrid) {
    SceneObject& grid = MakeBox("Grid", canvas, {1000, 1000});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    layout.padding = {5, 5, 5, 5};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    auto& fitter = grid.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&MakeBox("Cell", grid, {1, 1}));
    world.Step(0.016f);

    // Width is 3 × 100 + 2 × 10 + 10 of padding = 330. Five cells in three columns need two rows,
    // so height is 2 × 100 + 10 + 10 = 220.
    EXPECT_FLOAT_EQ(grid.Transform().Width(), 330);
    EXPECT_FLOAT_EQ(grid.Transform().Height(), 220);
    // Cell 4 is in column 1 and row 1, which is 5 + 110 = 115 both ways.
    EXPECT_FLOAT_EQ(PlacedInParent(*cells[4]).left, 115);
    EXPECT_FLOAT_EQ(PlacedInParent(*cells[4]).top, 115);

    // With cells 3 and 4 gone, three cells fill one row, and the height falls to 100 + 10 = 110.
    cells[4]->SetActive(false);
    cells[3]->SetActive(false);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(grid.Transform().Height(), 110);
}

// The column has no sized children of its own making: its preferred size comes from the rows,
// whose preferred size comes from their cells. Sizes must therefore be gathered from the innermost
// group outwards before the fitter applies them.
TEST_F(LayoutTest, NestedGroupsReportTheirPreferredSizeUpwards) {
    SceneObject& columnObject = MakeBox("Column", canvas, {10, 10});
    auto& column = columnObject.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& fitter = columnObject.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int r = 0; r < 2; ++r) {
        // Rows and column all start at 10 × 10, so the sizes found below cannot be left over from
        // the setup.
        SceneObject& rowObject = MakeBox("Row", columnObject, {10, 10});
        auto& row = rowObject.AddComponent<HorizontalLayoutGroup>();
        row.spacing = 5;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
        // The first row gets two cells and the second three, so the rows prefer widths of 205 and
        // 310.
        for (int i = 0; i < 2 + r; ++i) AddSized("Cell", rowObject, 100, 50);
    }
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(columnObject.Transform().Width(), 310);  // the wider row: 3 × 100 + 2 × 5
    // Two rows of 50 and one gap of 10, which also puts the second row at 60.
    EXPECT_FLOAT_EQ(columnObject.Transform().Height(), 110);
    EXPECT_FLOAT_EQ(PlacedInParent(columnObject.Child(1)).top, 60);
}

// Words in columns, as the list board builds them: a row of columns that
// expands them and fits its content, columns stacking rows, rows of letter
// holders keeping their own size.
TEST_F(LayoutTest, ThreeLevelsOfGroupsUnderAFitterSettleInOnePass) {
    SceneObject& board = MakeBox("Board", canvas, {10, 10});
    auto& boardLayout = board.AddComponent<HorizontalLayoutGroup>();
    // Size control and forced expansion stay at their defaults on the board, unlike on the columns
    // and rows, where expansion is switched off.
    boardLayout.spacing = 20;
    auto& fitter = board.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Letters per word, grouped by column. A word of n letters needs 50n + 5(n - 1), so 3, 5 and 4
    // letters give 160, 270 and 215.
    std::vector<std::vector<int>> columns = {{3, 5}, {4}};
    std::vector<SceneObject*> rows;
    for (auto& words : columns) {
        SceneObject& column = MakeBox("Column", board, {10, 10});
        auto& columnLayout = column.AddComponent<VerticalLayoutGroup>();
        columnLayout.spacing = 10;
        columnLayout.childForceExpandWidth = columnLayout.childForceExpandHeight = false;
        for (int letters : words) {
            SceneObject& row = MakeBox("Row", column, {10, 10});
            auto& rowLayout = row.AddComponent<HorizontalLayoutGroup>();
            rowLayout.spacing = 5;
            // Holders keep their 50 × 50 boxes, and the row takes its preferred size from those
            // instead of from a LayoutElement.
            rowLayout.childControlWidth = rowLayout.childControlHeight = false;
            rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
            for (int i = 0; i < letters; ++i) MakeBox("Holder", row, {50, 50});
            rows.push_back(&row);
        }
    }
    world.Step(0.016f);
    // Read straight after the first step, so the idle steps at the end show whether that one step
    // was enough.
    uint64_t passes = ui.Layout().PassCount();

    // The first column is as wide as its longest word, 270, then comes the gap of 20 and the
    // second column of 215.
    EXPECT_FLOAT_EQ(board.Transform().Width(), 270 + 20 + 215);
    EXPECT_FLOAT_EQ(board.Transform().Height(), 110);
    Placed second = PlacedInParent(board.Child(1));
    EXPECT_FLOAT_EQ(second.left, 290);
    EXPECT_FLOAT_EQ(second.width, 215);
    // The second column has a single 50 tall row but is stretched to the board's 110, the height
    // of the two-row column.
    EXPECT_FLOAT_EQ(second.height, 110);
    EXPECT_FLOAT_EQ(PlacedInParent(*rows[0]).width, 160);
    EXPECT_FLOAT_EQ(PlacedInParent(*rows[1]).top, 60);
    EXPECT_FLOAT_EQ(PlacedInParent(*rows[1]).width, 270);
    // Three holders with their gaps come before this one: 3 × 55 = 165.
    EXPECT_FLOAT_EQ(PlacedInParent(rows[2]->Child(3)).left, 165);
    EXPECT_FLOAT_EQ(PlacedInParent(rows[2]->Child(3)).top, 0);

    for (int i = 0; i < 3; ++i) world.Step(0.016f);
    EXPECT_EQ(ui.Layout().PassCount(), passes);
}

// Here the preferred sizes come from the Text and the Image themselves, with no LayoutElement
// involved.
TEST_F(LayoutTest, TextsAndPicturesAskForTheirOwnSize) {
    SceneObject& label = MakeBox("Label", canvas, {10, 10});
    Text& text = label.AddComponent<Text>();
    text.SetText("ȘTIU");
    auto& fitter = label.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    SceneObject& row = MakeBox("Row", canvas, {1000, 300});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    Image& picture = MakeImage("Picture", row, {10, 10});
    // The 64 × 32 sprite differs from the 10 × 10 box in both directions, so the picture must have
    // been resized by the row.
    picture.SetSprite(UiTest::PlainSprite(64, 32));
    world.Step(0.016f);

    // Guards the two comparisons below, which would also hold if text and label were both zero
    // wide.
    EXPECT_GT(text.PreferredWidth(), 0);
    EXPECT_FLOAT_EQ(label.Transform().Width(), text.PreferredWidth());
    EXPECT_FLOAT_EQ(label.Transform().Height(), text.PreferredHeight());
    EXPECT_FLOAT_EQ(picture.Transform().Width(), 64);
    EXPECT_FLOAT_EQ(picture.Transform().Height(), 32);

    // A longer text grows the label on the next pass.
    float before = label.Transform().Width();
    text.SetText("ȘTIU TOTUL");
    world.Step(0.016f);
    EXPECT_GT(label.Transform().Width(), before);
}

// A settled scene must cost nothing per frame, and one change must cost one pass and no more.
TEST_F(LayoutTest, SteadySceneDoesNoLayoutAfterSettling) {
    SceneObject& grid = MakeBox("Grid", canvas, {500, 500});
    grid.AddComponent<GridLayoutGroup>().constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    auto& fitter = grid.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) MakeBox("Cell", grid, {1, 1});
    // Several steps give the scene time to settle before the count is taken.
    for (int i = 0; i < 3; ++i) world.Step(0.016f);
    uint64_t settled = ui.Layout().PassCount();
    for (int i = 0; i < 10; ++i) world.Step(0.016f);
    EXPECT_EQ(ui.Layout().PassCount(), settled);

    MakeBox("Cell", grid, {1, 1});
    // The first step handles the new cell and the second must find nothing to do, hence settled +
    // 1 after both.
    world.Step(0.016f);
    world.Step(0.016f);
    EXPECT_EQ(ui.Layout().PassCount(), settled + 1);
    EXPECT_FLOAT_EQ(grid.Transform().Height(), 300);
}

// Half of a 1080 × 1920 layout fits this screen, so the scale is 0.5, and the canvas sits at the
// screen's centre, (270, 480).
TEST_F(LayoutTest, RootCanvasFollowsTheScreenSize) {
    world.SetScreenSize({540, 960});
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(canvas.Transform().LocalScale().x, 0.5f);
    EXPECT_EQ(canvas.Transform().WorldPosition(), (Vec2{270, 480}));
}

}  // namespace

// A fitter runs before the group on its own object, whichever controllers
// were enabled in between: here a grid on A, a grid on A's sibling B, then
// the fitter on A. The grid must place A's cells in the fitted box, not
// where they sat in the old 1000-wide (or tall) one, on this frame and after.
struct FitterAfterSiblingCase {
    const char* name;
    // 0 fits and measures the width, 1 the height.
    int axis;
    GridLayoutGroup::Constraint constraint;
    TextAnchor alignment;
};

class FitterAfterSiblingTest : public LayoutTest, public ::testing::WithParamInterface<FitterAfterSiblingCase> {};

// Both cases centre the cells along the fitted axis on purpose. A grid still working with the old
// box would inset the block by (1000 - 300) / 2 = 350, whereas in the fitted box of 300 the cells
// start at 0, 100 and 200.
TEST_P(FitterAfterSiblingTest, GroupLaysOutInTheFittedBox) {
    const FitterAfterSiblingCase& c = GetParam();
    SceneObject& a = MakeBox("A", canvas, {1000, 1000});
    SceneObject& b = MakeBox("B", canvas, {1000, 1000});
    auto& gridA = a.AddComponent<GridLayoutGroup>();
    auto& gridB = b.AddComponent<GridLayoutGroup>();
    for (GridLayoutGroup* grid : {&gridA, &gridB}) {
        grid->cellSize = {100, 100};
        grid->constraint = c.constraint;
        // With A's three cells, three fixed columns give one row and three fixed rows give one
        // column, so the cells line up along the axis under test in both cases.
        grid->constraintCount = 3;
        grid->childAlignment = c.alignment;
    }
    // Added last on purpose, after both grids. Moving it up would lose the order of enabling that
    // this case is about.
    auto& fitter = a.AddComponent<ContentSizeFitter>();
    (c.axis == 0 ? fitter.horizontalFit : fitter.verticalFit) = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&MakeBox("Cell", a, {1, 1}));
    MakeBox("Cell", b, {1, 1});

    // The second frame shows that the result holds and is not corrected or disturbed by a later
    // pass.
    for (int frame = 0; frame < 2; ++frame) {
        world.Step(0.016f);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(c.axis == 0 ? a.Transform().Width() : a.Transform().Height(), 300);
        for (int i = 0; i < 3; ++i) {
            Placed p = PlacedInParent(*cells[size_t(i)]);
            EXPECT_FLOAT_EQ(c.axis == 0 ? p.left : p.top, float(i) * 100);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layout, FitterAfterSiblingTest,
    ::testing::Values(
        FitterAfterSiblingCase{"WidthFitted", 0, GridLayoutGroup::Constraint::FixedColumnCount, TextAnchor::UpperCenter},
        FitterAfterSiblingCase{"HeightFitted", 1, GridLayoutGroup::Constraint::FixedRowCount, TextAnchor::MiddleLeft}),
    [](const ::testing::TestParamInfo<FitterAfterSiblingCase>& info) { return std::string(info.param.name); });

// Changing a layout setting through its setter lays the scene out again on
// the next frame without the caller asking for it; setting the value it
// already has does no layout work. Each change builds on the ones before.
TEST_F(LayoutTest, SettersOfLayoutSettingsAskForTheNextPass) {
    SceneObject& grid = MakeBox("Grid", canvas, {1000, 1000});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    auto& fitter = grid.AddComponent<ContentSizeFitter>();
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&MakeBox("Cell", grid, {1, 1}));
    SceneObject& row = MakeBox("Row", canvas, {1000, 200});
    auto& line = row.AddComponent<HorizontalLayoutGroup>();
    // Lets the children keep their preferred 100 at first, so the later spacing and element
    // changes have simple sums.
    line.childForceExpandWidth = false;
    SceneObject& first = AddSized("First", row, 100, 50);
    SceneObject& second = AddSized("Second", row, 100, 50);
    world.Step(0.016f);
    world.Step(0.016f);
    uint64_t settled = ui.Layout().PassCount();

    // These three calls pass the values already set, so the count must stay where it was.
    layout.SetConstraintCount(2);
    line.SetSpacing(line.spacing);
    fitter.SetVerticalFit(fitter.verticalFit);
    world.Step(0.016f);
    EXPECT_EQ(ui.Layout().PassCount(), settled);

    auto left = [](SceneObject* o) { return PlacedInParent(*o).left; };
    auto top = [](SceneObject* o) { return PlacedInParent(*o).top; };
    // One setter call with a single number that reveals its effect. The lambdas capture the test's
    // locals by reference and run inside the loop below, while those are still alive.
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<float()> measure;
        float expected;
    };
    // Order matters, since expected values build up. A pitch of 50 + 10 gives the 60s, and three
    // rows put the last cell at 120. Centring gives 5 + (995 - 50) / 2 = 477.5, and the fitted
    // height is 3 × 50 + 2 × 10 = 170. In the line, 100 + 30 = 130 becomes 150 + 30 = 180. Forced
    // expansion then shares 1000 - 30 - 250 = 720 equally, so the first child is 150 + 360 = 510
    // wide; its height of 50 is added so one number covers both arguments.
    std::vector<Change> changes = {
        {"cell size", [&] { layout.SetCellSize({50, 50}); }, [&] { return left(cells[1]); }, 50},
        {"spacing", [&] { layout.SetSpacing({10, 10}); }, [&] { return left(cells[1]); }, 60},
        {"start axis", [&] { layout.SetStartAxis(GridLayoutGroup::Axis::Vertical); }, [&] { return top(cells[1]); }, 60},
        {"constraint", [&] { layout.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount); },
         [&] { return left(cells[2]); }, 60},
        {"constraint count", [&] { layout.SetConstraintCount(3); }, [&] { return top(cells[2]); }, 120},
        {"start corner", [&] { layout.SetStartCorner(GridLayoutGroup::Corner::LowerLeft); },
         [&] { return top(cells[0]); }, 120},
        {"padding", [&] { layout.SetPadding({5, 0, 0, 0}); }, [&] { return left(cells[0]); }, 5},
        {"alignment", [&] { layout.SetChildAlignment(TextAnchor::UpperCenter); }, [&] { return left(cells[0]); },
         477.5f},
        {"fitter", [&] { fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize); },
         [&] { return grid.Transform().Height(); }, 170},
        {"line spacing", [&] { line.SetSpacing(30); }, [&] { return left(&second); }, 130},
        {"element size", [&] { first.GetComponent<LayoutElement>()->SetPreferredWidth(150); },
         [&] { return left(&second); }, 180},
        {"line force expand", [&] { line.SetChildForceExpand(true, false); },
         [&] { return PlacedInParent(first).width + PlacedInParent(first).height; }, 510 + 50},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Taken anew for each change, so a setter that costs no pass or two is caught under its
        // own name.
        uint64_t before = ui.Layout().PassCount();
        change.apply();
        world.Step(0.016f);
        EXPECT_EQ(ui.Layout().PassCount(), before + 1);
        EXPECT_FLOAT_EQ(change.measure(), change.expected);
    }
}
