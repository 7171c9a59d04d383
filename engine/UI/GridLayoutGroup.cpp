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
    const double count = std::floor((length + spacing + 0.001) / (cell + spacing));
    return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(INT_MAX)));
}

int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
} // namespace

void GridLayoutGroup::SetConstraintCount(int count) { Set(_constraintCount, std::max(1, count)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, _constraintCount);
    } else {
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    const float padding = GetPadding().Horizontal();
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x,
                          -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        const int columns = FittingCount(Rect().Width() - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float space = GetPadding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, Axis::Vertical);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    // Sizes only; the positions need the heights of the vertical pass.
    for (SceneObject* child : RectChildren()) {
        RectTransform& rect = child->Rect();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const int n = static_cast<int>(RectChildren().size());
    if (n == 0)
        return;
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(n, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(n, rows);
    } else {
        columns = FittingCount(Rect().Width() - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
        rows = FittingCount(Rect().Height() - GetPadding().Vertical(), _cellSize.y, _spacing.y);
    }
    const bool byRows = _startAxis == StartAxis::Horizontal;
    const int cellsPerLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(n, cellsPerLine);
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);

    const auto columnsUsed = static_cast<float>(usedColumns);
    const auto rowsUsed = static_cast<float>(usedRows);
    const float startX = StartOffset(Axis::Horizontal, columnsUsed * _cellSize.x + (columnsUsed - 1) * _spacing.x);
    const float startY = StartOffset(Axis::Vertical, rowsUsed * _cellSize.y + (rowsUsed - 1) * _spacing.y);
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = byRows ? i % cellsPerLine : i / cellsPerLine;
        int row = byRows ? i / cellsPerLine : i % cellsPerLine;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform& rect = RectChildren()[static_cast<std::size_t>(i)]->Rect();
        const float x = startX + (_cellSize.x + _spacing.x) * static_cast<float>(column);
        const float y = startY + (_cellSize.y + _spacing.y) * static_cast<float>(row);
        LayoutUtility::SetInsetFromParentEdge(rect, Axis::Horizontal, x, _cellSize.x);
        LayoutUtility::SetInsetFromParentEdge(rect, Axis::Vertical, y, _cellSize.y);
    }
}

} // namespace Engine
