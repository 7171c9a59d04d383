/*
 * Lays out a programme list page inside a given parent and returns pointers to the two parts its
 * owner fills: the message label and the scroll content. The objects belong to the scene, and the
 * label gets no text here.
 */
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammesPage.h"

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::TeacherArea {

ProgrammesPage ProgrammesPage::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    auto* layout = parent.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    layout->SetSpacing(UIStyle::BlockSpacing);
    // Children are stretched across the page but not in height, so the flexible height set below
    // gives the scroll view the room the message leaves.
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    ProgrammesPage page;
    page.noClassroomText = WidgetTemplates::AddText(*scene.CreateObject("NoClassroom", &parent),
                                                    {.color = UIStyle::SecondaryText(), .alignment = Engine::Alignment::MiddleCenter});
    Engine::SceneObject* programmes = WidgetTemplates::ScrollView(scene, &parent, 0);
    programmes->SetName("ProgrammesView");
    programmes->GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
    page.content = programmes->FindChild("Content");
    page.content->GetComponent<Engine::VerticalLayoutGroup>()->SetSpacing(UIStyle::BlockSpacing);
    return page;
}

} // namespace Sprout::TeacherArea
