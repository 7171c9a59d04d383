/*
 * Supplies the template from which wall squares are copied, a cell object with a box collider, and
 * keeps that box the size of the square whenever the square is resized.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/WallCell.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CellObject.h"
#include "engine/Core/SceneObject.h"
#include "engine/Physics2D/BoxCollider2D.h"

namespace Sprout::Levels::MazeLevelSpace {

Engine::Template WallCell::Template()
{
    return {"WallCell", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* object = CellObject::Make(scene, parent, "WallCell");
                auto* cell = object->AddComponent<WallCell>();
                cell->_rect = &object->Rect();
                cell->_boxCollider2D = object->AddComponent<Engine::BoxCollider2D>();
                return object;
            }};
}

void WallCell::SetSize(float size)
{
    MazeCell::SetSize(size);
    // Without a collider, only the size kept by the base cell changes.
    if (_boxCollider2D)
        _boxCollider2D->SetSize({size, size});
}

} // namespace Sprout::Levels::MazeLevelSpace
