/*
 * Makes the bare square and the picture that the maze's cell templates build on.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CellObject.h"

#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::MazeLevelSpace {

Engine::SceneObject* CellObject::Make(Engine::Scene& scene, Engine::SceneObject* parent, const char* name)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    Engine::RectTransform& rect = object->Rect();
    // Anchored at the top left with y pointing up, rows below have negative y: with a side of 100
    // the first centre is (50, -50).
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0.5f, 0.5f});
    return object;
}

Engine::Image* CellObject::Picture(Engine::SceneObject& object)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    return image;
}

} // namespace Sprout::Levels::MazeLevelSpace
