#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class LayoutElement;
class SceneObject;
} // namespace Engine

namespace Sprout {
struct RewardData;
}

namespace Sprout::Levels::ChallengeLevelSpace {

// One card of the challenge grid (or the card that adds one): its picture, its text, a mark
// while chosen, and for the child's own challenges a delete button.
class Cell : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Button* _button = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _bottomText = nullptr;
    Engine::LayoutElement* _bottomTextLayout = nullptr;
    Engine::Button* _deleteButton = nullptr;
    Engine::SceneObject* _selectedBackground = nullptr;
    Engine::SceneObject* _selectedImage = nullptr;

    bool CanBeDeleted = false;
    int Index = 0;

    void Initialize(const Sprout::RewardData& data);
    void SetSelect(bool value);
    bool IsSelected() const;
    void AddListener(std::function<void()> action);
    // The delete button does this, and only this.
    void SetDeleteListener(std::function<void()> action);

private:
    Engine::Subscription _delete;
};

} // namespace Sprout::Levels::ChallengeLevelSpace
