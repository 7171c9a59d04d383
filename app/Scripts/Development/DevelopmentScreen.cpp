/*
 * Builds the common frame of a development screen: a stretched root with a background, a titled
 * navigation bar and a scroll view. The caller gets back the root and the view's inner column to
 * fill.
 */
#include "app/Scripts/Development/DevelopmentScreen.h"

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

DevelopmentScreen::Parts DevelopmentScreen::Build(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name,
                                                  const std::string& title)
{
    Engine::SceneObject* root = scene.CreateObject(name, parent);
    root->Rect().Stretch();
    root->AddComponent<Engine::Image>()->SetColor(UIStyle::Background());

    auto* bar = NavigationBarNamespace::NavigationBar::Build(scene, root);
    bar->_title->SetText(title);

    Engine::SceneObject* view = WidgetTemplates::ScrollView(scene, root, 0);
    view->Rect().Stretch();
    // The offsets leave room for the bar at the top and a margin on each side; the bottom stays at
    // the edge.
    view->Rect().SetOffsetMax({-UIStyle::SideMargin, -UIStyle::NavigationBarHeight});
    view->Rect().SetOffsetMin({UIStyle::SideMargin, 0});
    // The template must provide this child by name, with a VerticalLayoutGroup on it.
    Engine::SceneObject* content = view->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetPadding({0, 0, UIStyle::BlockSpacing, UIStyle::SideMargin});
    return {root, content};
}

} // namespace Sprout
