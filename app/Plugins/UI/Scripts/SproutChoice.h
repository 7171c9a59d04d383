#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
class Sprite;
}

namespace Sprout {

// One answer of a question: a caption on a button, and a mark that tells right from wrong.
class SproutChoice : public Engine::Component {
public:
    // Set by the template:
    Engine::Button* _button = nullptr;
    Engine::Label* _label = nullptr;
    Engine::SceneObject* _correction = nullptr;
    Engine::Image* _correctionImage = nullptr;
    std::shared_ptr<Engine::Sprite> _correctSprite;
    std::shared_ptr<Engine::Sprite> _incorrectSprite;

    void SetText(const std::string& text);
    void ToggleCorrection(bool value);
    void AddListener(std::function<void()> action);
    void SetButtonAsNonInteractable();
    void SetCorrectImage();
    void SetIncorrectImage();

private:
    void ShowMark(const std::shared_ptr<Engine::Sprite>& sprite);
    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
