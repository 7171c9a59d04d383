/*
 * Builds the blocks of a scrolling screen. Column makes the scroll view and returns it; the other
 * methods take that returned object, not its "Content", and look the child up themselves. The
 * vertical layout on "Content" stacks the blocks in the order they are made.
 */
#include "app/Plugins/Onboarding/OnboardingTemplate.h"

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutLocalizedText.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

Engine::SceneObject* OnboardingTemplate::Column(Engine::Scene& scene, Engine::SceneObject* root, const std::string& name)
{
    Engine::SceneObject* view = WidgetTemplates::ScrollView(scene, root, 0);
    view->SetName(name);
    view->Rect().Stretch();
    // The offsets count from the edges the stretch anchors to. The upper right corner moves left
    // and down, hence the minus signs; the lower left one moves right only, so the column reaches
    // the bottom edge.
    view->Rect().SetOffsetMax({-UIStyle::SideMargin, -UIStyle::NavigationBarHeight});
    view->Rect().SetOffsetMin({UIStyle::SideMargin, 0});
    auto* column = view->FindChild("Content")->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetPadding({0, 0, 2 * UIStyle::BlockSpacing, UIStyle::SideMargin});
    return view;
}

Engine::Label* OnboardingTemplate::Text(Engine::Scene& scene, Engine::SceneObject* column, const std::string& name,
                                        const std::string& key, const TextStyle& style, float height)
{
    Engine::SceneObject* object = scene.CreateObject(name, column->FindChild("Content"));
    object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
    Engine::Label* label = WidgetTemplates::AddText(*object, style);
    object->AddComponent<SproutLocalizedText>()->_key = key;
    return label;
}

SproutButton* OnboardingTemplate::Button(Engine::Scene& scene, Engine::SceneObject* column, const std::string& name,
                                         const std::string& key, WidgetTemplates::ButtonStyle style)
{
    SproutButton* button = WidgetTemplates::Button(scene, column->FindChild("Content"), "", style);
    button->Object().SetName(name);
    // The key goes on the object of the label inside the button, not on the button's own, just as
    // Text keeps label and key on one object.
    button->Text->Object().AddComponent<SproutLocalizedText>()->_key = key;
    return button;
}

void OnboardingTemplate::Space(Engine::Scene& scene, Engine::SceneObject* column, float height)
{
    // Nothing is drawn by this object: its preferred height alone makes the gap.
    Engine::SceneObject* object = scene.CreateObject("Space", column->FindChild("Content"));
    object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
}

} // namespace Sprout
