/*
 * Arranges children in cells of one fixed size, handling each axis separately.
 * CalculateLayoutInput reports the minimum and preferred size, and SetLayout places the children.
 * Both work from the child list gathered in the horizontal calculation, so that must run before
 * anything else. With neither count fixed, the columns follow from the actual width, which must be
 * settled before the height is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Engine {

// Returns the first enabled grid in component order, passing over disabled ones, or null.
GridLayoutGroup* GridLayoutGroup::EnabledOn(const SceneObject& object) {
    // Asked every frame a list shows: no list of components is made for it.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* grid = dynamic_cast<GridLayoutGroup*>(&object.ComponentAt(i)); grid && grid->Enabled()) return grid;
    return nullptr;
}

namespace {
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Rounds up for a count of zero or more and a positive divisor: 7 children in 3 columns need 3
// rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    float size = axis == 0 ? Transform().Width() : Transform().Height();
    float step = At(cellSize, axis) + At(spacing, axis);
    if (step <= 0) return 1;
    // The last cell has no spacing after it, so one spacing is added back: width 320, padding 20,
    // cells of 100 and spacing 10 give 310 / 110, so 2 cells. The 0.001 keeps an exact fit from
    // rounding down to one cell fewer.
    return std::max(1, int(std::floor((size - padding.Along(axis) + At(spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    const int count = int(Children().size());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = ConstraintCount();
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = std::max(1, CeilDiv(count, ConstraintCount()));
        } else {
            // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum
            // stays at 1.
            preferredCells = std::max(1, int(std::ceil(std::sqrt(float(count)))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount)
            minCells = CeilDiv(count, ConstraintCount());
        else if (constraint == Constraint::FixedRowCount)
            minCells = ConstraintCount();
        else
            minCells = CeilDiv(count, FittingCells(0));
        preferredCells = minCells;
    }
    auto space = [&](int cells) {
        return padding.Along(axis) + (At(cellSize, axis) + At(spacing, axis)) * float(cells) - At(spacing, axis);
    };
    SetLayoutInput(axis, space(minCells), space(preferredCells), 0);
}

void GridLayoutGroup::SetLayout(int axis) {
    const int count = int(Children().size());
    if (count == 0) return;
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = ConstraintCount();
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Columns beyond the number of children do not count towards the aligned block: 3 children in
    // 5 fixed columns, filled by rows, are aligned as 3 columns.
    const int usedColumns = std::clamp(columns, 1, byRows ? count : CeilDiv(count, perLine));
    const int usedRows = std::clamp(rows, 1, byRows ? CeilDiv(count, perLine) : count);
    const int usedCells = axis == 0 ? usedColumns : usedRows;
    const float required = float(usedCells) * At(cellSize, axis) + float(usedCells - 1) * At(spacing, axis);
    const float start = GetStartOffset(axis, required);
    const bool flipped = axis == 0 ? (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
                                   : (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight);
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling by rows, and in column 1,
        // row 2 when filling by columns.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        int cell = axis == 0 ? column : row;
        // Mirrors the index within the used cells: with 3 columns the first child moves from cell
        // 0 to cell 2.
        if (flipped) cell = usedCells - 1 - cell;
        SetChildAlongAxis(*Children()[size_t(i)], axis, start + (At(cellSize, axis) + At(spacing, axis)) * float(cell),
                          At(cellSize, axis));
    }
}

}  // namespace Engine
