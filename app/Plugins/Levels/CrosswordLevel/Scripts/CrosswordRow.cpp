/*
 * Sizes a row to its squares and the gaps between them: 5 squares of 40 with a spacing of 2 give
 * 208 by 40.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordRow.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/GridLayoutGroup.h"

namespace Sprout::Levels::CrosswordLevelSpace {

void CrosswordRow::SetCellSize(float size)
{
    if (!_gridLayoutGroup)
        return;
    _gridLayoutGroup->SetCellSize({size, size});
    const float count = static_cast<float>(Object().Children().size());
    const float spacing = _gridLayoutGroup->Spacing().x;
    // An empty row counts no gap, which keeps its width at 0.
    Rect().SetSizeDelta({count * size + (count > 0 ? count - 1 : 0) * spacing, size});
}

} // namespace Sprout::Levels::CrosswordLevelSpace
