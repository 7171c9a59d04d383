#pragma once

#include <string>

#include "app/Scripts/View.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout {

class EventChannels;
}

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

// The template of a screen whose own contents are not built yet: its background, its type's name
// as a title, its view and its state, wired together.
class ScreenTemplate {
public:
    template <class TState, class TView>
    static Engine::Template Make(const std::string& name, bool hasTabBar, EventChannels* channels)
    {
        return {name, [name, hasTabBar, channels](Engine::Scene& scene, Engine::SceneObject* parent) {
                    Engine::SceneObject* root = scene.CreateObject(name, parent);
                    root->Rect().Stretch();
                    Engine::Image* background = Background(scene, *root);
                    Title(scene, *root, name);
                    auto* view = root->AddComponent<TView>();
                    view->_hasTabBar = hasTabBar;
                    view->_backgroundImage = background;
                    auto* state = root->AddComponent<TState>();
                    state->_view = view;
                    state->_eventChannels = channels;
                    // A level's screen has its navigation bar, whose close button leaves the level.
                    if constexpr (requires { state->_navigationBar; })
                        state->_navigationBar = NavigationBar(scene, *root);
                    return root;
                }};
    }

private:
    static Engine::Image* Background(Engine::Scene& scene, Engine::SceneObject& root);
    static void Title(Engine::Scene& scene, Engine::SceneObject& root, const std::string& name);
    static NavigationBarNamespace::NavigationBar* NavigationBar(Engine::Scene& scene, Engine::SceneObject& root);
};

} // namespace Sprout
