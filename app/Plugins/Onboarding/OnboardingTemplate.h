#pragma once

#include <string>

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {

class SproutButton;

// The parts the onboarding screens share: a column of blocks under the navigation bar, and texts
// and buttons that follow the language.
class OnboardingTemplate {
public:
    // A scrolling column filling the screen under the bar; the blocks go into its "Content".
    static Engine::SceneObject* Column(Engine::Scene& scene, Engine::SceneObject* root, const std::string& name);
    // A label showing the text of the key, in the current language.
    static Engine::Label* Text(Engine::Scene& scene, Engine::SceneObject* column, const std::string& name,
                               const std::string& key, const TextStyle& style, float height);
    static SproutButton* Button(Engine::Scene& scene, Engine::SceneObject* column, const std::string& name,
                                const std::string& key,
                                WidgetTemplates::ButtonStyle style = WidgetTemplates::ButtonStyle::Primary);
    // Empty room between two groups of blocks.
    static void Space(Engine::Scene& scene, Engine::SceneObject* column, float height);
};

} // namespace Sprout
