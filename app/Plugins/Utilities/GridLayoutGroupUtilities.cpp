/*
 * Works out a grid's cell size from the canvas width, another rectangle's height or the grid's own
 * size, and hands it to the grid layout group. Start runs at most one of the first two, chosen by
 * the template's flags; SetGridLayout waits for a caller and also sets padding. Each path returns
 * early on a missing grid or a count below 1, leaving the cell size as it was.
 */
#include "app/Plugins/Utilities/GridLayoutGroupUtilities.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Utilities {

namespace {
// No grid is wider than this many columns; the searches stop there.
constexpr int MaxColumns = 1000;
} // namespace

void GridLayoutGroupUtilities::Start()
{
    // Full width wins when both flags are set.
    if (_setGridCellSizeWithFullWidth)
        SetFullWidthLayout();
    else if (_setGridCellSizeWithRestrictHeight)
        SetRestrictHeightLayout(_parentRectTransform);
}

void GridLayoutGroupUtilities::SetFullWidthLayout()
{
    if (!_gridLayoutGroup)
        return;
    if (_minCellWidth >= _maxCellWidth) {
        Engine::Log::Info("Min cell width must be lower than max cell width");
        return;
    }
    const float available = CanvasController::CanvasWidth - _gridLayoutGroup->GetPadding().Horizontal();
    const float spacing = _gridLayoutGroup->Spacing().x;
    const int ideal = _idealColumnCount;
    // Values no column count can meet keep the grid's own cell size.
    if (available <= 0 || _maxCellWidth <= 0 || ideal < 1) {
        Engine::Log::Warning("Grid cells keep their size: no column count fits the canvas");
        return;
    }
    // Width of one cell when that many columns share the canvas: 1000 available, spacing 10 and 3
    // columns give (1000 - 20) / 3, about 326.7. Without negative spacing it shrinks as columns
    // are added, so both searches can stop at their first match.
    auto width = [&](int columns) { return (available - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns); };
    std::optional<float> chosen;
    for (int k = ideal; k <= MaxColumns; ++k) {
        if (width(k) <= _maxCellWidth) {
            chosen = width(k);
            break;
        }
    }
    // The minimum outranks the maximum. With 1000 available, no spacing, limits 300 and 320 and an
    // ideal of 3, the first search settles on 4 columns of 250, too narrow; going back down from 3
    // then takes about 333, above the maximum.
    if (chosen && *chosen < _minCellWidth) {
        chosen.reset();
        for (int k = ideal; k >= 1; --k) {
            if (width(k) >= _minCellWidth) {
                chosen = width(k);
                break;
            }
        }
    }
    if (!chosen || *chosen <= 0) {
        Engine::Log::Warning("Grid cells keep their size: no column count fits the canvas");
        return;
    }
    _gridLayoutGroup->SetCellSize({*chosen, *chosen * _aspectRatio});
}

void GridLayoutGroupUtilities::SetRestrictHeightLayout(Engine::RectTransform* restrictionRectTransform)
{
    if (!restrictionRectTransform || !_gridLayoutGroup)
        return;
    _parentRectTransform = restrictionRectTransform;
    const float height = restrictionRectTransform->Height();
    const int count = _gridLayoutGroup->ConstraintCount();
    Engine::Log::Info(Engine::Text::Format("_parentRectTransform.rect.height : {0} - _gridLayoutGroup.constraintCount : {1}",
                                           {static_cast<double>(height), count}));
    if (count < 1)
        return;
    const float a = height / static_cast<float>(count) * _aspectRatio;
    const float b = CanvasController::CanvasWidth / static_cast<float>(count);
    // The canvas share caps the cell unless it is zero: at ratio 1, height 600, count 3 and canvas
    // width 450, a is 200 and b is 150, so the cell is 150.
    const float cellWidth = b != 0 && b < a ? b : a;
    _gridLayoutGroup->SetCellSize({cellWidth, _aspectRatio * cellWidth});
}

void GridLayoutGroupUtilities::SetGridLayout(GridValue gridValue, bool isCellSquare)
{
    if (!_gridLayoutGroup)
        return;
    const Engine::Vector2 size = Rect().SizeDelta();
    Engine::Log::Info("transform " + Object().Name() + " - size : " + size.ToString() + " - grid : (" +
                      std::to_string(gridValue.columns) + ", " + std::to_string(gridValue.rows) + ")");
    if (gridValue.columns < 1 || gridValue.rows < 1) {
        Engine::Log::Warning("Grid cells keep their size: a grid needs a column and a row");
        return;
    }
    const Engine::Vector2 spacing = _gridLayoutGroup->Spacing();
    float cellWidth = size.x / static_cast<float>(gridValue.columns) - spacing.x;
    float cellHeight = size.y / static_cast<float>(gridValue.rows) - spacing.y;
    if (isCellSquare)
        cellWidth = cellHeight = std::min(cellWidth, cellHeight);
    _gridLayoutGroup->SetCellSize({cellWidth, cellHeight});
    // Changing a copy keeps the right and bottom padding. For square cells without spacing in 400
    // by 300 with 4 columns and 2 rows, the cell is 100, left is 0 and top is 50.
    Engine::Padding padding = _gridLayoutGroup->GetPadding();
    padding.left = std::trunc((size.x - cellWidth * static_cast<float>(gridValue.columns)) / 2);
    padding.top = std::trunc((size.y - cellHeight * static_cast<float>(gridValue.rows)) / 2);
    _gridLayoutGroup->SetPadding(padding);
}

} // namespace Sprout::Utilities
