/*
 * Makes the row that shows one typed answer as text on a rounded bubble. The template puts the
 * layout, the bubble image and the row component on a single column object, with the label on a
 * child, and links that label to the row. SetRow then only changes the label's text, and does
 * nothing on a row without one.
 */
#include "app/Plugins/TeacherArea/Responses/QuizResponseRow.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::TeacherArea::Responses {

namespace {
constexpr float BubbleRadius = 24;
constexpr float BubblePadding = 30;
// An empty answer still takes a line's height.
constexpr float MinHeight = 90;
} // namespace

Engine::Template QuizResponseRow::Template()
{
    return {"QuizResponseRow", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Column(scene, parent, "QuizResponseRow", 0);
                // The first pair of sides gets the full 30, the second pair half of it, 15.
                object->GetComponent<Engine::VerticalLayoutGroup>()->SetPadding(
                    {BubblePadding, BubblePadding, BubblePadding / 2, BubblePadding / 2});
                // This is a floor, not a fixed height, so a longer answer isn't held to it.
                object->AddComponent<Engine::LayoutElement>()->SetMinHeight(MinHeight);
                // A pale bubble, like a note the child left.
                auto* bubble = object->AddComponent<Engine::Image>();
                bubble->SetColor(UIStyle::Background());
                bubble->SetCornerRadius(BubbleRadius);
                // The bubble is only a backdrop, so it is no target for pointer hits.
                bubble->SetRaycastTarget(false);
                auto* row = object->AddComponent<QuizResponseRow>();
                row->txtOption = WidgetTemplates::AddText(*scene.CreateObject("Option", object), {});
                return object;
            }};
}

void QuizResponseRow::SetRow(const std::string& option)
{
    if (txtOption)
        txtOption->SetText(option);
}

} // namespace Sprout::TeacherArea::Responses
