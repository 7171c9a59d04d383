/*
 * Lays children out in a grid, row by row, with cells sized from the rectangle of the object. The
 * whole layout happens in CalculateLayoutInputHorizontal; the other layout passes are empty. It
 * settles the rows and columns, has ComputeCellSize derive and limit the cell, applies the aspect
 * rules, places the children and, if asked, sets its own height. Fields such as rows, columns and
 * cellSize are both settings and results, so a pass can overwrite what was set.
 */
#include "app/Plugins/Levels/ChallengeLevel/FlexibleGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/SceneObject.h"
#include "engine/UI/Layout.h"

namespace {
// Rounds up: 7 children by 3 give (7 + 2) / 3 = 3 lines. A divisor of 0 or less gives 0, which the
// caller raises to 1 where it sets rows and columns.
int CeilDivide(int count, int by)
{
    if (by <= 0)
        return 0;
    return (count + by - 1) / by;
}
} // namespace

void FlexibleGridLayout::ComputeCellSize(int columnCount, int rowCount, const Engine::Padding& padding)
{
    const float c = static_cast<float>(columnCount);
    const float r = static_cast<float>(rowCount);
    // What is left after gaps and padding, shared out. A width of 1000 with 4 columns, gaps of 20
    // and 20 of padding at each side gives 250 - 15 - 5 - 5 = 225.
    _cellWidth = _parentWidth / c - spacing.x / c * (c - 1) - padding.left / c - padding.right / c;
    _cellHeight = _parentHeight / r - spacing.y / r * (r - 1) - padding.top / r - padding.bottom / r;
    if (fitX)
        cellSize.x = _cellWidth;
    if (fitY)
        cellSize.y = _cellHeight;
    _extraWidthSpace = 0;
    _extraHeightSpace = 0;
    if (maxCellSize.x > 0 && cellSize.x > maxCellSize.x) {
        // Remembers what the limit frees, for the alignment: 4 columns cut from 225 to 200 leave
        // 100.
        _extraWidthSpace = (cellSize.x - maxCellSize.x) * c;
        cellSize.x = maxCellSize.x;
    }
    if (maxCellSize.y > 0 && cellSize.y > maxCellSize.y) {
        _extraHeightSpace = (cellSize.y - maxCellSize.y) * r;
        cellSize.y = maxCellSize.y;
    }
    // The minimum comes last, so it wins over a smaller maximum, and the grid may then be larger
    // than its rectangle.
    if (minCellSize.x > 0 && cellSize.x < minCellSize.x)
        cellSize.x = minCellSize.x;
    if (minCellSize.y > 0 && cellSize.y < minCellSize.y)
        cellSize.y = minCellSize.y;
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    _parentWidth = Rect().Width();
    _parentHeight = Rect().Height();

    spacing = {std::max(0.0f, spacing.x), std::max(0.0f, spacing.y)};
    Engine::Padding padding = GetPadding();
    padding.left = std::max(0.0f, padding.left);
    padding.right = std::max(0.0f, padding.right);
    padding.top = std::max(0.0f, padding.top);
    padding.bottom = std::max(0.0f, padding.bottom);

    const int n = static_cast<int>(Object().ChildCount());
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height ||
        fitType == FitType::UniformMinWidth) {
        fitX = fitY = true;
        // The smallest square that holds them: 5 children give a root of about 2.24, so 3 by 3.
        // Width and Height then trim one side; with 3 columns, 5 children need 2 rows.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    if (fitType == FitType::Width || fitType == FitType::FixedColumns)
        rows = CeilDivide(n, columns);
    if (fitType == FitType::Height || fitType == FitType::FixedRows)
        columns = CeilDivide(n, rows);
    // No children would give 0 here, and both numbers are divisors below.
    rows = std::max(1, rows);
    columns = std::max(1, columns);

    ComputeCellSize(columns, rows, padding);

    if (fitType == FitType::UniformMinWidth) {
        // A zero-wide cell would mean infinitely many columns: keep the grid as it is then.
        const float perColumn = spacing.x + minCellSize.x + padding.left;
        if (perColumn > 0) {
            // A width of 1000 with 200 per column gives 5 columns. The cells are then computed
            // again, so they widen to share the rest.
            columns = std::max(1, static_cast<int>(std::floor(_parentWidth / perColumn)));
            rows = std::max(1, CeilDivide(n, columns));
            ComputeCellSize(columns, rows, padding);
        }
    }

    // The ratio multiplies the controlling side: height over width in mode 1, width over height in
    // mode 2. This comes after the size limits, so the derived side is not held to them.
    if (aspectMode == 2)
        cellSize.x = cellAspectRatio * cellSize.y;
    else if (aspectMode == 1)
        cellSize.y = cellAspectRatio * cellSize.x;
    if (maxAspectRatio > 0)
        cellSize.y = std::min(cellSize.y, maxAspectRatio * cellSize.x);

    // The nine alignments count row by row: 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
    const int alignment = static_cast<int>(ChildAlignment());
    const int horizontal = alignment % 3; // left, centre, right
    const int vertical = alignment / 3;   // upper, middle, lower
    const auto& children = RectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const int row = index / columns;
        const int column = index - row * columns;
        float x = (spacing.x + cellSize.x) * static_cast<float>(column) + padding.left;
        float y = (spacing.y + cellSize.y) * static_cast<float>(row) + padding.top;
        if (horizontal != 0) {
            // No space was freed by the maximum, but the aspect rules or a fixed size may still
            // have made the cell differ from its share.
            if (_extraWidthSpace == 0)
                _extraWidthSpace = (_cellWidth - cellSize.x) * static_cast<float>(columns);
            x += horizontal == 1 ? _extraWidthSpace / 2 : _extraWidthSpace;
        }
        if (vertical != 0) {
            if (_extraHeightSpace == 0)
                _extraHeightSpace = (_cellHeight - cellSize.y) * static_cast<float>(rows);
            y += vertical == 1 ? _extraHeightSpace / 2 : _extraHeightSpace;
        }
        Engine::LayoutUtility::SetInsetFromParentEdge(children[i]->Rect(), Engine::Axis::Horizontal, x, cellSize.x);
        Engine::LayoutUtility::SetInsetFromParentEdge(children[i]->Rect(), Engine::Axis::Vertical, y, cellSize.y);
    }

    if (autoHeight) {
        const int active = static_cast<int>(children.size());
        // 7 children in 3 columns make 3 lines and 2 gaps. With no children the gap count is -1,
        // so the result is kept from going below 0.
        const int lines = CeilDivide(active, columns);
        const float height = spacing.y * static_cast<float>(lines - 1) + cellSize.y * static_cast<float>(lines) +
                             padding.top + padding.bottom;
        Rect().SetSizeDelta({Rect().SizeDelta().x, std::max(0.0f, height)});
    }
}
