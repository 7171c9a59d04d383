/*
 * Makes the panel for the challenge grid: a page that fills the root, and in it a body that the
 * chooser is built into.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameSubview.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout::Levels::ChallengeLevelSpace {

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    Engine::SceneObject* body = scene.CreateObject("Body", page);
    body->Rect().Stretch();
    // Negative because y points up: the body's top edge comes down by the height of the navigation
    // bar.
    body->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    subview->_body = body;
    return subview;
}

} // namespace Sprout::Levels::ChallengeLevelSpace
