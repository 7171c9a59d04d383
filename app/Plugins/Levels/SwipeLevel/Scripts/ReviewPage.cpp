/*
 * Lays out the frame of a review page: a scrolling list that fills the space between the
 * navigation bar and the continue button. The list's lower margin and the button's position both
 * come from ButtonBottom, so they move together.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewPage.h"

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

constexpr float ButtonBottom = 90;

} // namespace

Engine::SceneObject* ReviewPage::Page(Engine::Scene& scene, Engine::SceneObject& root, const char* name)
{
    Engine::SceneObject* page = scene.CreateObject(name, &root);
    page->Rect().Stretch();
    return page;
}

Engine::SceneObject* ReviewPage::ScrollContent(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, page, 0);
    scrollView->Rect().Stretch();
    // The list ends one block spacing above the top of the button.
    scrollView->Rect().SetOffsetMin({0, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    scrollView->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
    // Relies on the scroll view having a child named Content with a VerticalLayoutGroup; the
    // padding is set there, inside the list, so it scrolls with the cells.
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    Sprout::Utilities::ScrollViewUtilities::AddTo(*page, *scrollView);
    return content;
}

Sprout::SproutButton* ReviewPage::ContinueButton(Engine::Scene& scene, Engine::SceneObject* page)
{
    return WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
}

} // namespace Sprout::Levels::SwipeLevelSpace
