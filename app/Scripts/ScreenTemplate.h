#pragma once

#include <functional>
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

// The template of a screen: its background, its view with its contents, its state and, for a
// level's screen, its navigation bar, wired together.
class ScreenTemplate {
public:
    template <class TView>
    using Contents = std::function<void(Engine::Scene&, Engine::SceneObject& root, TView& view)>;

    // A screen that builds its own contents into its view's authored fields.
    template <class TState, class TView>
    static Engine::Template MakeWith(const std::string& name, bool hasTabBar, EventChannels* channels, Contents<TView> contents)
    {
        return {name, [name, hasTabBar, channels, contents](Engine::Scene& scene, Engine::SceneObject* parent) {
                    Engine::SceneObject* root = scene.CreateObject(name, parent);
                    root->Rect().Stretch();
                    Engine::Image* background = Background(scene, *root);
                    auto* view = root->AddComponent<TView>();
                    view->_hasTabBar = hasTabBar;
                    view->_backgroundImage = background;
                    contents(scene, *root, *view);
                    auto* state = root->AddComponent<TState>();
                    state->_view = view;
                    state->_eventChannels = channels;
                    // A level's screen has its navigation bar, whose close button leaves the level.
                    if constexpr (requires { state->_navigationBar; })
                        state->_navigationBar = NavigationBar(scene, *root);
                    return root;
                }};
    }

    // A screen whose own contents are not built yet: its type's name as a title.
    template <class TState, class TView>
    static Engine::Template Make(const std::string& name, bool hasTabBar, EventChannels* channels)
    {
        return MakeWith<TState, TView>(name, hasTabBar, channels,
                                       [name](Engine::Scene& scene, Engine::SceneObject& root, TView&) { Title(scene, root, name); });
    }

    // An object filling the screen below its navigation bar: the place of a screen's subviews.
    static Engine::SceneObject& BelowNavigationBar(Engine::Scene& scene, Engine::SceneObject& root, const char* name);
    // A picture that keeps its proportions and lets touches through.
    static Engine::Image* Picture(Engine::SceneObject& object);
    // An object of that name over the whole root below the navigation bar: a tab's page.
    static Engine::SceneObject* PageUnderNavigationBar(Engine::Scene& scene, Engine::SceneObject& root, const char* name);
    // An object of that size anchored to the top centre of its parent, at that distance from the top.
    static Engine::SceneObject* PlaceAtTop(Engine::Scene& scene, Engine::SceneObject* parent, const char* name,
                                           Engine::Vector2 size, float top);

private:
    static Engine::Image* Background(Engine::Scene& scene, Engine::SceneObject& root);
    static void Title(Engine::Scene& scene, Engine::SceneObject& root, const std::string& name);
    static NavigationBarNamespace::NavigationBar* NavigationBar(Engine::Scene& scene, Engine::SceneObject& root);
};

} // namespace Sprout
