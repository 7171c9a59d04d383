#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class AspectRatioFitter;
class Button;
class Image;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::VoteLevelSpace {

// One picture of the grid, which a tap picks or puts back; a picked one is outlined and ticked.
class Card : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::SceneObject* _outline = nullptr;
    // Keeps the picture's shape inside its cell.
    Engine::AspectRatioFitter* _aspectRatioFitter = nullptr;
    Engine::Button* _button = nullptr;

    bool IsSelected = false;

    // Raised by a tap on the card.
    Engine::Event<Card&> OnSelected;

    // A picture that could not be had leaves a plain placeholder the size of the cell.
    void SetSprite(std::shared_ptr<Engine::Sprite> picture);
    void Select();
    void Unselect();

protected:
    void Awake() override;

private:
    void Show(bool selected);
};

} // namespace Sprout::Levels::VoteLevelSpace
