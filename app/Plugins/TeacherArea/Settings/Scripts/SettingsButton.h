#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Label;
class Scene;
class SceneObject;
}

namespace Sprout::TeacherArea::Settings {

// One entry of a settings list: a caption on a card that is pressed as a whole. The teacher's
// settings and the child's profile are made of them.
class SettingsButton : public Engine::Component {
public:
    static constexpr float Height = UIStyle::ButtonHeight;

    // Set by the template:
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;

    // The template: a white card under parent named name, the picture at its start (a path under
    // the content folder), the caption after it and an arrow at its end; its caption in the
    // colour given (a way out of the account reads in the house red).
    static SettingsButton* Build(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const char* picture,
                                 const Engine::Color& captionColor);

    // The caption, as given (callers pass localised text).
    void SetText(const std::string& text);
    // One more action of a press, after those added before; an empty action adds nothing to do.
    void AddListener(std::function<void()> action);

    // A list's entries, each raising its event when touched (an entry not made is left out).
    using Raising = std::pair<SettingsButton*, Engine::Event<>*>;
    static void RaiseOnTouch(std::initializer_list<Raising> entries);
    // A list's entries, each captioned with the text of its key in the current language.
    using Captioned = std::pair<SettingsButton*, const char*>;
    static void Caption(std::initializer_list<Captioned> entries);
};

} // namespace Sprout::TeacherArea::Settings
