/*
 * Lays out the class overview as one column and turns its button into an event. Build creates the
 * parts in the order they appear from top to bottom: programme choices, the note for a class
 * without programmes, the progress grid and the add-student button. Texts are left empty there and
 * filled by SetDefaultTexts. The controller decides when the note shows and answers the button.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammesChoices.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {
constexpr float NoProgrammeHeight = 260;
}

ClassOverviewSubview* ClassOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    auto* layout = parent.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    layout->SetSpacing(UIStyle::BlockSpacing);
    layout->SetChildControl(true, true);
    // Children fill the width but are not stretched in height; the spare height goes to the grid,
    // which asks for it with a flexible height of 1.
    layout->SetChildForceExpand(true, false);

    auto* subview = parent.AddComponent<ClassOverviewSubview>();
    subview->_programmesChoices = ProgrammesChoices::Build(scene, parent);
    Engine::SceneObject* note = scene.CreateObject("NoProgramme", &parent);
    note->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(NoProgrammeHeight);
    subview->_noProgrammeText = WidgetTemplates::AddText(
        *note, {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(),
                .alignment = Engine::Alignment::MiddleCenter});
    // Hidden until the controller finds that the classroom's list of programmes is empty.
    note->SetActive(false);
    subview->_programmeOverview = ProgrammeOverview::Build(scene, parent);
    subview->_addStudent = WidgetTemplates::Button(scene, &parent, "", WidgetTemplates::ButtonStyle::Secondary);
    return subview;
}

void ClassOverviewSubview::ShowNoProgramme(bool show)
{
    if (_noProgrammeText)
        _noProgrammeText->Object().SetActive(show);
}

// The grid's titles are set from here, as part of this subview's texts.
void ClassOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_noProgrammeText)
        _noProgrammeText->SetText(Localization::GetString("dashboard_no_programme"));
    if (_addStudent)
        _addStudent->SetText(Localization::GetStringToUpper("add_student"));
    if (_programmeOverview)
        _programmeOverview->SetDefaultTexts();
}

void ClassOverviewSubview::AddListeners()
{
    Subview::AddListeners();
    // The click is only passed on, so the form and its rules stay in the controller.
    if (_addStudent)
        _addStudent->AddListener([this] { OnAddStudentSelected.Raise(); });
}

} // namespace Sprout
