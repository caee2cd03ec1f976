#pragma once
// Children in a grid of equal cells of cellSize, `spacing` apart. Cells fill
// along startAxis from startCorner (by default row by row from the top-left).
// The constraint fixes the number of columns or rows; without one the grid
// takes as many columns as fit the container's width. The block of cells is
// placed in the container by childAlignment. Every child is sized to the cell.

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::string_view TypeName() const override { return "GridLayoutGroup"; }
    LX_CLONEABLE(GridLayoutGroup)

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    void SetCellSize(Vec2 value) { SetLayoutSetting(cellSize, value); }
    void SetSpacing(Vec2 value) { SetLayoutSetting(spacing, value); }
    void SetStartCorner(Corner value) { SetLayoutSetting(startCorner, value); }
    void SetStartAxis(Axis value) { SetLayoutSetting(startAxis, value); }
    void SetConstraint(Constraint value) { SetLayoutSetting(constraint, value); }
    void SetConstraintCount(int value) { SetLayoutSetting(constraintCount, value); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    // The grid that lays out `object`'s children now: its enabled one (an
    // object may hold one for each way the screen is held), or null.
    static GridLayoutGroup* EnabledOn(const SceneObject& object);

private:
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    // Cells that fit along an axis in the container's current size.
    int FittingCells(int axis) const;
};

}  // namespace Engine
