#pragma once

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::SwipeLevelSpace {

// What both reviews are laid out on: a scrolling list under the navigation bar and the continue
// button at the bottom.
class ReviewPage {
public:
    // The page object of that name under the screen's root.
    static Engine::SceneObject* Page(Engine::Scene& scene, Engine::SceneObject& root, const char* name);
    // The content of the page's scrolling list, which grows with what it holds.
    static Engine::SceneObject* ScrollContent(Engine::Scene& scene, Engine::SceneObject* page);
    static Sprout::SproutButton* ContinueButton(Engine::Scene& scene, Engine::SceneObject* page);
};

} // namespace Sprout::Levels::SwipeLevelSpace
