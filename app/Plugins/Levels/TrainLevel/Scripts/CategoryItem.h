#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class AspectRatioFitter;
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::TrainLevelSpace {

// One picture to pick, with its name under it; a picked one is ticked.
class CategoryItem : public Engine::Component {
public:
    // Set by the template:
    Engine::Button* _button = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::AspectRatioFitter* _iconFitter = nullptr;
    Engine::SceneObject* _checkImage = nullptr;
    Engine::Label* _txtIconText = nullptr;

    // The index of its category.
    int Category = 0;
    bool IsSelected = false;

    // Raised by a tap on the picture.
    Engine::Event<> OnSelected;

    // Shows the picture (a placeholder for one that could not be had) and its name, and unpicks it.
    void ConfigureItem(std::shared_ptr<Engine::Sprite> sprite, int category, const std::string& iconText, bool isInteractable);
    void Select();
    void Unselect();
    std::shared_ptr<Engine::Sprite> Sprite() const { return _sprite; }

protected:
    void Awake() override;

private:
    void Show(bool selected);

    std::shared_ptr<Engine::Sprite> _sprite;
};

} // namespace Sprout::Levels::TrainLevelSpace
