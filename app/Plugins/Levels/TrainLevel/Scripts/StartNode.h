#pragma once

#include "app/Plugins/Levels/TrainLevel/Scripts/PathNode.h"

namespace Engine {
class Image;
}

namespace Sprout::Levels::TrainLevelSpace {

// Where every picture enters the track.
class StartNode : public PathNode {
public:
    // Set by the template:
    PathNode* _nextNode = nullptr;
    Engine::Image* _image = nullptr;

    // Puts the object here and sends it on to the next node.
    void Move(Engine::SceneObject& object);
};

} // namespace Sprout::Levels::TrainLevelSpace
