#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::IdentificationLevelSpace {

// One card on the screen: its picture, the answer chosen for it under the picture, and in the
// correction the mark saying whether that answer was right.
class CardWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _correction = nullptr;
    Engine::Image* _correctionImage = nullptr;
    std::shared_ptr<Engine::Sprite> _correctSprite;
    std::shared_ptr<Engine::Sprite> _incorrectSprite;

    // The index of the chosen choice, -1 for none.
    int ChoiceSelected = -1;
    // Whether the chosen choice is a right one, once the card is judged.
    bool IsCorrect = false;

    // Raised by a tap on the card.
    Engine::Event<> OnCardSelected;

    void SetText(const std::string& text);
    void SetChoice(int index) { ChoiceSelected = index; }
    void SetSprite(std::shared_ptr<Engine::Sprite> picture);
    void SetCorrectImage();
    void SetIncorrectImage();
    void HideCorrection();

protected:
    void Awake() override;

private:
    void ShowCorrection(const std::shared_ptr<Engine::Sprite>& mark);
};

} // namespace Sprout::Levels::IdentificationLevelSpace
