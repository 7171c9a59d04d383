/*
 * Arranges children in a grid of equal cells. Arrange picks the columns, rows and cell size from
 * the constraint, the child count and the current rectangle; the measuring and placing passes each
 * call it afresh, so they work with whatever size the rectangle has when they run. The measuring
 * passes turn the counts into the space the grid asks for. The horizontal placing pass then sizes
 * the children and the vertical one positions them.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Core/SceneObject.h"

namespace Engine {

namespace {
// Cells of that size and spacing that fit a length; as many as wanted when a cell takes no room.
int FittingCount(float length, float cell, float spacing)
{
    if (cell + spacing <= 0)
        return INT_MAX;
    // A row of n cells has n - 1 gaps, so one spacing is added to the length: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing a cell
    // that just fits, and the clamp comes before the cast so the value is in int range.
    const double count = std::floor((length + spacing + 0.001) / (cell + spacing));
    return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(INT_MAX)));
}

// Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
} // namespace

// Kept at one or more because the count serves as a divisor and as a number of lines.
void GridLayoutGroup::SetConstraintCount(int count) { Set(_constraintCount, std::max(1, count)); }

// Starts at 1, so cells shrink but never grow, and one factor for both axes keeps their
// proportions. Padding and spacing are taken off unscaled: 3 columns of 200 with gaps of 10 in a
// width of 320 give 300 / 3 / 200 = 0.5. Room below zero yields 0.
float GridLayoutGroup::FitScale(int columns, int rows) const
{
    float scale = 1;
    const float width = Rect().Width() - GetPadding().Horizontal() - _spacing.x * static_cast<float>(columns - 1);
    const float height = Rect().Height() - GetPadding().Vertical() - _spacing.y * static_cast<float>(rows - 1);
    if (_cellSize.x > 0)
        scale = std::min(scale, width / static_cast<float>(columns) / _cellSize.x);
    if (_cellSize.y > 0)
        scale = std::min(scale, height / static_cast<float>(rows) / _cellSize.y);
    return std::max(scale, 0.0f);
}

GridLayoutGroup::Arrangement GridLayoutGroup::Arrange() const
{
    const int n = static_cast<int>(RectChildren().size());
    Arrangement arrangement;
    if (_constraint == Constraint::FixedColumnCount) {
        arrangement.columns = _constraintCount;
        arrangement.rows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        arrangement.rows = _constraintCount;
        arrangement.columns = CeilDiv(n, _constraintCount);
    } else if (!_shrinksToFit) {
        arrangement.columns = FittingCount(Rect().Width() - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
        arrangement.rows = FittingCount(Rect().Height() - GetPadding().Vertical(), _cellSize.y, _spacing.y);
    } else {
        // FitScale is never negative, so the first candidate always replaces -1. The strict
        // comparison keeps the fewest columns on a tie: 4 cells of 100 by 100 without gaps in 400
        // by 200 score 0.5 for one column and 1 for two, three and four, so two win.
        float largest = -1;
        for (int columns = 1; columns <= std::max(1, n); ++columns) {
            const int rows = std::max(1, CeilDiv(n, columns));
            const float scale = FitScale(columns, rows);
            if (scale > largest) {
                largest = scale;
                arrangement.columns = columns;
                arrangement.rows = rows;
            }
        }
    }
    // Shrinking applies under a fixed column or row count too. The lower bound of 1 matters
    // without children, where CeilDiv gives 0 and FitScale would divide by it.
    arrangement.cell = _shrinksToFit ? _cellSize * FitScale(std::max(1, arrangement.columns), std::max(1, arrangement.rows)) : _cellSize;
    return arrangement;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    const Arrangement arrangement = Arrange();
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else if (_shrinksToFit) {
        minColumns = preferredColumns = arrangement.columns;
    } else {
        // Prefers a roughly square grid, such as 4 columns for 10 children, while the minimum
        // stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    const float padding = GetPadding().Horizontal();
    const float cell = arrangement.cell.x;
    // Each column is counted with a gap and the surplus one is taken off: 3 columns of 100 with
    // gaps of 10 and padding of 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(padding + (cell + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (cell + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(RectChildren().size());
    const Arrangement arrangement = Arrange();
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else if (_shrinksToFit) {
        minRows = arrangement.rows;
    } else {
        // The row count follows from the current width, so the width must be settled before this
        // pass.
        const int columns = FittingCount(Rect().Width() - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float space = GetPadding().Vertical() + (arrangement.cell.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    // Sizes only; the positions need the heights of the vertical pass.
    const Vector2 cell = Arrange().cell;
    for (SceneObject* child : RectChildren()) {
        RectTransform& rect = child->Rect();
        // Both anchors sit at the parent's top-left corner, so the size delta is the cell size
        // itself.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetSizeDelta(cell);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0)
        return;
    const Arrangement arrangement = Arrange();
    const int columns = std::max(1, arrangement.columns);
    const int rows = std::max(1, arrangement.rows);
    const Vector2 cellSize = arrangement.cell;
    const bool byRows = _startAxis == StartAxis::Horizontal;
    const int cellsPerLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(n, cellsPerLine);
    // Alignment counts only the columns and rows in use: 2 children in room for 5 columns are
    // aligned as a block 2 wide.
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);

    const auto columnsUsed = static_cast<float>(usedColumns);
    const auto rowsUsed = static_cast<float>(usedRows);
    const float startX = StartOffset(Axis::Horizontal, columnsUsed * cellSize.x + (columnsUsed - 1) * _spacing.x);
    const float startY = StartOffset(Axis::Vertical, rowsUsed * cellSize.y + (rowsUsed - 1) * _spacing.y);
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // Filling by rows with 3 per line, child 3 lands in column 0 of row 1; starting from the
        // right mirrors that to column 2.
        int column = byRows ? i % cellsPerLine : i / cellsPerLine;
        int row = byRows ? i / cellsPerLine : i % cellsPerLine;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform& rect = RectChildren()[static_cast<std::size_t>(i)]->Rect();
        const float x = startX + (cellSize.x + _spacing.x) * static_cast<float>(column);
        const float y = startY + (cellSize.y + _spacing.y) * static_cast<float>(row);
        LayoutUtility::SetInsetFromParentEdge(rect, Axis::Horizontal, x, cellSize.x);
        LayoutUtility::SetInsetFromParentEdge(rect, Axis::Vertical, y, cellSize.y);
    }
}

} // namespace Engine
