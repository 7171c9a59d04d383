/*
 * Builds and updates the picture of one open square, which has no collider of its own. The picture
 * stays disabled until it is given a sprite.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PathCell.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CellObject.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::MazeLevelSpace {

Engine::Template PathCell::Template()
{
    return {"PathCell", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* object = CellObject::Make(scene, parent, "PathCell");
                auto* cell = object->AddComponent<PathCell>();
                cell->_rect = &object->Rect();
                cell->_image = CellObject::Picture(*object);
                return object;
            }};
}

void PathCell::SetSize(float size)
{
    // A side of 100 becomes 104; as the pivot is the centre, the piece reaches 2 past each edge.
    constexpr float Overlap = 1.04f;
    MazeCell::SetSize(size * Overlap);
}

void PathCell::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    // The pointer must be tested before it is moved away on the next line.
    _image->SetEnabled(sprite != nullptr);
    _image->SetSprite(std::move(sprite));
}

std::shared_ptr<Engine::Sprite> PathCell::Sprite() const { return _image ? _image->GetSprite() : nullptr; }

} // namespace Sprout::Levels::MazeLevelSpace
