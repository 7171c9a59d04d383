#pragma once

#include "engine/Core/Vector2.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Places its children in a grid of equal cells, filling rows (or columns) from a start corner.
// The number of columns comes from the constraint: as many as fit the group's width (flexible),
// a fixed column count, or as many as a fixed row count needs. The block of cells sits in the
// group by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Set(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }
    StartAxis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(StartAxis axis) { Set(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    // Columns or rows of the fixed constraints; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
