#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/StudentEntry.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
class LayoutElement;
class Scene;
class Sprite;
}

namespace Sprout {

// One student's name cell: the initial-letter badge and the name, the whole cell a button.
class StudentWrapper : public Engine::Component, public StudentEntry {
public:
    // Set by the template:
    Engine::LayoutElement* _wrapperLayoutElement = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Label* _name = nullptr;
    Engine::LayoutElement* _nameLayoutElement = nullptr;
    // The disc behind the badge; it shows through the letter cut out of the badge picture.
    Engine::Image* _iconPlaceholder = nullptr;

    // Raised on every click of the cell.
    Engine::Event<> OnSelected;

    // The preferred width of the cell and of its name.
    void SetWidth(float width) override;
    void SetName(const std::string& text) override;
    void ToggleIcon(bool shown) override;
    // The badge's picture, tinted with the colour.
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite, const Engine::Color32& color) override;
    void ListenSelected(std::function<void()> action) override;

    // The cell in the house look, wired, under parent.
    static StudentWrapper* Build(Engine::Scene& scene, Engine::SceneObject* parent);
    // The same as a template (the popups' student entry).
    static Engine::Template Template();

protected:
    void Awake() override;
};

} // namespace Sprout
