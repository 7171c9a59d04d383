#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}

namespace Sprout::Utilities {

// Sizes the cells of a grid from the canvas width or from another rectangle.
class GridLayoutGroupUtilities : public Engine::Component {
public:
    struct GridValue {
        int columns = 1;
        int rows = 1;
    };

    // Set by the template:
    Engine::GridLayoutGroup* _gridLayoutGroup = nullptr;
    bool _setGridCellSizeWithFullWidth = false;
    float _minCellWidth = 0;
    float _maxCellWidth = 0;
    int _idealColumnCount = 1;
    bool _setGridCellSizeWithRestrictHeight = false;
    Engine::RectTransform* _parentRectTransform = nullptr;
    // Cell height divided by cell width.
    float _aspectRatio = 1;

    // As many columns as keep the cells between the minimum and maximum width across the canvas.
    void SetFullWidthLayout();
    // Cells as large as the rectangle's height allows for the grid's row count, within the canvas.
    void SetRestrictHeightLayout(Engine::RectTransform* restrictionRectTransform);
    // Cells filling the grid's own size for that many columns and rows, the block centred.
    void SetGridLayout(GridValue gridValue, bool isCellSquare);

protected:
    void Start() override;
};

} // namespace Sprout::Utilities
