#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/MazeCell.h"

#include "engine/UI/RectTransform.h"

namespace Sprout::Levels::MazeLevelSpace {

// Gives the rectangle equal sides; without a rectangle the call does nothing.
void MazeCell::SetSize(float size)
{
    if (_rect)
        _rect->SetSizeDelta({size, size});
}

} // namespace Sprout::Levels::MazeLevelSpace
