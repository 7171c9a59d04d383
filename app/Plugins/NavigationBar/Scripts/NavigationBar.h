#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Engine {
class Label;
class Scene;
class Sprite;
}

namespace NavigationBarNamespace {

class NavigationButton;

// The bar at the top of a screen: a localised title and a left (back) and a right (close) button.
// The title follows language changes with its key, case and arguments.
class NavigationBar : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    NavigationButton* _leftButton = nullptr;
    NavigationButton* _rightButton = nullptr;

    // The bar's template: a full-width strip at the top of its parent.
    static NavigationBar* Build(Engine::Scene& scene, Engine::SceneObject* parent);

    void SetTitleKey(const std::string& titleKey, bool isUppercase = false, std::vector<std::string> args = {});
    void SetLeftButtonOnClick(std::function<void()> onClick);
    void SetBackButton(std::function<void()> onClick) { SetLeftButtonOnClick(std::move(onClick)); }
    void HideBackButton();
    void SetRigthButtonOnClick(std::function<void()> onClick);
    void SetCloseButton(std::function<void()> onClick) { SetRigthButtonOnClick(std::move(onClick)); }
    void SetLeftButtonImage(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color32> color = std::nullopt);
    void SetRightButtonImage(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color32> color = std::nullopt);

protected:
    void Awake() override;

private:
    void SetTitle();
    static void SetButtonImage(NavigationButton* button, std::shared_ptr<Engine::Sprite> sprite,
                               std::optional<Engine::Color32> color);

    std::optional<std::string> _titleKey;
    bool _isUppercase = false;
    std::vector<std::string> _titleArgs;
};

} // namespace NavigationBarNamespace
