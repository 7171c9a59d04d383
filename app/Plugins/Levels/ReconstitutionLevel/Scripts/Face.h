#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Engine {
class DropTarget;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::ReconstitutionLevelSpace {

// The head of the face being made: the parts dropped on it are placed over it.
class Face : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::DropTarget* _dropTarget = nullptr;

    void SetImage(std::shared_ptr<Engine::Sprite> sprite);

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
