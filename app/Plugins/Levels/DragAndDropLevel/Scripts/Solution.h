#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

// One line of a game's correction: the question's picture, when it has one, beside the answer.
class Solution : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;

    static Engine::Template Template();

    void Set(std::shared_ptr<Engine::Sprite> sprite, const std::string& text);
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
