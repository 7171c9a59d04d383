#pragma once

#include "engine/Core/Vector2.h"
#include "engine/UI/LayoutGroup.h"

// A grid that sizes its cells from its own rectangle: as square as it can, by a fixed number of
// rows or columns, or as many columns of a minimum width as fit, with cell size limits and an
// aspect ratio.
class FlexibleGridLayout : public Engine::LayoutGroup {
public:
    enum class FitType { Uniform = 0, Width = 1, Height = 2, FixedRows = 3, FixedColumns = 4, UniformMinWidth = 5 };

    FitType fitType = FitType::Uniform;
    int rows = 0;
    int columns = 0;
    Engine::Vector2 cellSize;
    Engine::Vector2 spacing;
    bool fitX = false;
    bool fitY = false;
    // 0 means no limit.
    Engine::Vector2 maxCellSize;
    Engine::Vector2 minCellSize;
    // 0 none, 1 width controls height, 2 height controls width.
    int aspectMode = 0;
    float cellAspectRatio = 1;
    bool autoHeight = false;
    // 0 means no limit.
    float maxAspectRatio = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    void ComputeCellSize(int columnCount, int rowCount, const Engine::Padding& padding);

    float _parentWidth = 0;
    float _parentHeight = 0;
    float _cellWidth = 0;
    float _cellHeight = 0;
    float _extraWidthSpace = 0;
    float _extraHeightSpace = 0;
};
