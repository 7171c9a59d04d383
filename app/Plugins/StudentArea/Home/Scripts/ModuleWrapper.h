#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class Sprite;
}

namespace Sprout {
class SproutButton;
}

namespace Sprout::StudentArea {

// One module entry of the home's module list: its picture and name, dimmed while locked, with a
// redo mark once completed.
class ModuleWrapper : public Engine::Component {
public:
    static constexpr float LockedAlpha = 0.3f;

    // Set by the template:
    Sprout::SproutButton* _button = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Image* _icon = nullptr;
    Engine::Label* _title = nullptr;
    Engine::SceneObject* _redoIcon = nullptr;

    Engine::Event<> OnModuleSelected;

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetTitle(const std::string& text);
    void ToggleRedoIcon(bool value);
    void ToggleLockStyle(bool locked);

protected:
    void Awake() override;
};

} // namespace Sprout::StudentArea
