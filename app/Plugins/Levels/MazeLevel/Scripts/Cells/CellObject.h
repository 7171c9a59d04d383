#pragma once

namespace Engine {
class Image;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::MazeLevelSpace {

// What every cell template starts from.
class CellObject {
public:
    // A square placed by its centre from the content's top-left corner, sized by its cell.
    static Engine::SceneObject* Make(Engine::Scene& scene, Engine::SceneObject* parent, const char* name);
    // A picture covering the square, drawn only once it has a sprite, letting touches through.
    static Engine::Image* Picture(Engine::SceneObject& object);
};

} // namespace Sprout::Levels::MazeLevelSpace
