#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class RectTransform;
}

namespace Sprout::Levels::MazeLevelSpace {

// One square of the maze's grid, a copy of its template under the maze's content.
class MazeCell : public Engine::Component {
public:
    // Set by the template:
    Engine::RectTransform* _rect = nullptr;

    // The square's side, in the content's units; colliders follow it.
    virtual void SetSize(float size);
};

} // namespace Sprout::Levels::MazeLevelSpace
