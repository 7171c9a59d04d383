#pragma once

#include "engine/Core/Vector2.h"
#include "engine/UI/LayoutGroup.h"

namespace Engine {

// Places its children in a grid of equal cells, filling rows (or columns) from a start corner.
// The number of columns comes from the constraint: as many as fit the group's width (flexible),
// a fixed column count, or as many as a fixed row count needs. The block of cells sits in the
// group by the child alignment.
//
// A grid that shrinks to fit keeps its cells' shape but makes them smaller, never larger, until
// every child fits the group's rectangle (padding and spacing kept); with the flexible constraint
// it then takes the number of columns that leaves the cells largest (the fewest of equal size).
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
    bool ShrinksToFit() const { return _shrinksToFit; }
    void SetShrinksToFit(bool value) { Set(_shrinksToFit, value); }
    // The size the cells are given: the cell size, or shrunk to fit.
    Vector2 CellSizeUsed() const { return Arrange().cell; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    struct Arrangement {
        int columns = 1;
        int rows = 1;
        Vector2 cell;
    };
    // The columns and rows the constraint gives the children, and their cells.
    Arrangement Arrange() const;
    // How much the cells shrink to fit that many columns and rows, at most 1.
    float FitScale(int columns, int rows) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
    bool _shrinksToFit = false;
};

} // namespace Engine
