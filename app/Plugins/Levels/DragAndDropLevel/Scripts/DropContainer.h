#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"

namespace Engine {
class DropTarget;
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

// The drop box: the question on show, its picture above its text. A card released over it is
// marked as dropped, before the card ends its drag.
class DropContainer : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::DropTarget* _dropTarget = nullptr;

    // Shows the picture, or hides its place when there is none.
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(const std::string& text);

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
