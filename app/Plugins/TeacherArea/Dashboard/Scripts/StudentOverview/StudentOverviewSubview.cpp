/*
 * Shows one student on two pages, switched by a segmented control: the programme blocks, and a key
 * to the colours of their module chips. Build creates both pages and keeps pointers to their
 * parts. Awake connects the edit button and the control, then selects the first page. SetStudent
 * writes the name and replaces the programme blocks, and a module selected in a block is passed on
 * through OnModuleSelected. The key page is the same for each student.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

// Used as both preferred and minimum width of the edit button.
constexpr float EditButtonWidth = 360;
constexpr float KeyChipWidth = 160;

// One line of the colour key: a chip in the colour, then what it means.
Engine::Label* KeyLine(Engine::Scene& scene, Engine::SceneObject* parent, void (TeacherArea::ModuleWrapper::*paint)())
{
    // The chip is a real ModuleWrapper painted by one of its own colour methods, passed in as a
    // member pointer, so a change to those colours reaches the key as well.
    Engine::SceneObject* line = WidgetTemplates::Row(scene, parent, "KeyLine");
    Engine::SceneObject* chipObject = scene.Instantiate(TeacherArea::ModuleWrapper::Template(), line);
    auto* chip = chipObject->GetComponent<TeacherArea::ModuleWrapper>();
    chip->SetWidth(KeyChipWidth);
    (chip->*paint)();
    Engine::SceneObject* caption = scene.CreateObject("Caption", line);
    // The caption takes the width left beside the chip.
    caption->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
    return WidgetTemplates::AddText(*caption, {.alignment = Engine::Alignment::MiddleLeft});
}

} // namespace

StudentOverviewSubview* StudentOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    auto* layout = parent.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    layout->SetSpacing(UIStyle::BlockSpacing);
    // Children are stretched across the width only. Spare height is not shared out by force, which
    // leaves it to the child that asks for it, the programmes list.
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    auto* subview = parent.AddComponent<StudentOverviewSubview>();

    Engine::SceneObject* header = WidgetTemplates::Row(scene, &parent, "Header");
    Engine::SceneObject* name = scene.CreateObject("StudentName", header);
    name->AddComponent<Engine::LayoutElement>()->SetFlexibleWidth(1);
    // The name stays on one line: a long one shrinks from the title size, down to the body size at
    // the least, instead of wrapping and making the header taller.
    subview->_studentName = WidgetTemplates::AddText(
        *name, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::BodySize, .bold = true, .alignment = Engine::Alignment::MiddleLeft,
                .wrapping = false});
    // Created without a text, like the other labels here; SetDefaultTexts fills them in.
    subview->_editStudent = WidgetTemplates::Button(scene, header, "", WidgetTemplates::ButtonStyle::Secondary);
    auto* editSize = subview->_editStudent->Object().GetComponent<Engine::LayoutElement>();
    // With the same value as minimum, the button keeps its width beside a long name, and the name
    // gives way.
    editSize->SetPreferredWidth(EditButtonWidth);
    editSize->SetMinWidth(EditButtonWidth);

    subview->_segmentedControl = WidgetTemplates::SegmentedControl(scene, &parent);

    Engine::SceneObject* programmes = WidgetTemplates::ScrollView(scene, &parent, 0);
    programmes->SetName("ProgrammesView");
    // Lets the list fill the height that the header and the segments leave.
    programmes->GetComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);
    subview->_programmesView = programmes;
    subview->_programmesContent = programmes->FindChild("Content");
    subview->_programmesContent->GetComponent<Engine::VerticalLayoutGroup>()->SetSpacing(UIStyle::BlockSpacing);
    // Kept so that SetProgrammes can instantiate it once per programme.
    subview->_programmeContainerTemplate = TeacherArea::ProgrammeContainer::Template();

    // The diagram page: what the chip colours of the programme blocks mean.
    Engine::SceneObject* diagramme = WidgetTemplates::Panel(scene, &parent, "DiagrammeView");
    subview->_diagrammeView = diagramme;
    subview->_diagrammeTitle = WidgetTemplates::AddText(*scene.CreateObject("Title", diagramme), {.bold = true});
    subview->_doneCaption = KeyLine(scene, diagramme, &TeacherArea::ModuleWrapper::SetColorAsDone);
    subview->_inProgressCaption = KeyLine(scene, diagramme, &TeacherArea::ModuleWrapper::SetColorAsInProgress);
    subview->_notDoneCaption = KeyLine(scene, diagramme, &TeacherArea::ModuleWrapper::SetColorAsNotDone);
    return subview;
}

void StudentOverviewSubview::Awake()
{
    Subview::Awake();
    if (_editStudent)
        _editStudent->AddListener([this] { OnEditStudentSelected.Raise(); });
    // Without a control the first page is chosen directly, so that the two pages are not both left
    // on show.
    if (!_segmentedControl) {
        OnSegmentSelected(0);
        return;
    }
    // Subscribed before the first selection is made, so that this selection is heard too and the
    // key page gets hidden.
    Listen(_segmentedControl->OnSegmentSelected, [this](int index) { OnSegmentSelected(index); });
    // Through the control, so that its highlight shows the programmes' segment from the start.
    _segmentedControl->Selected(0, 0);
}

// Index 0 is the programmes and 1 the key. Another index changes nothing, since acting on it would
// hide both pages.
void StudentOverviewSubview::OnSegmentSelected(int index)
{
    if (index != 0 && index != 1)
        return;
    if (_diagrammeView)
        _diagrammeView->SetActive(index == 1);
    if (_programmesView)
        _programmesView->SetActive(index == 0);
}

void StudentOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_editStudent)
        _editStudent->SetText(Localization::GetStringToUpper("edit_student"));
    if (_segmentedControl) {
        _segmentedControl->SetChoice1Text(Localization::GetString("student_overview_progress"));
        _segmentedControl->SetChoice2Text(Localization::GetString("student_overview_key"));
    }
    // Pairs each label of the key page with its text key; a label that was not set is passed over.
    for (const auto& [label, key] : {std::pair{_diagrammeTitle, "student_overview_key_title"}, std::pair{_doneCaption, "module_done"},
                                     std::pair{_inProgressCaption, "module_in_progress"}, std::pair{_notDoneCaption, "module_not_done"}}) {
        if (label)
            label->SetText(Localization::GetString(key));
    }
}

// A null student changes nothing, so the one shown before stays.
void StudentOverviewSubview::SetStudent(const std::shared_ptr<Student>& student)
{
    if (!student)
        return;
    if (_studentName)
        _studentName->SetText(student->Fullname());
    SetProgrammes(student->Programmes);
}

void StudentOverviewSubview::SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    // Cleared before the checks below, so the blocks of the previous student do not remain under a
    // new name when nothing can be built.
    ClearProgrammes();
    if (!_programmesContent || !_programmeContainerTemplate)
        return;
    for (const std::shared_ptr<Programme>& programme : programmes) {
        Engine::SceneObject* object = GetScene().Instantiate(_programmeContainerTemplate, _programmesContent);
        auto* block = object ? object->GetComponent<TeacherArea::ProgrammeContainer>() : nullptr;
        // A programme whose block cannot be had is passed over, and the loop goes on with the
        // rest.
        if (!block)
            continue;
        // Passing the selection on under this subview's own event spares listeners from
        // subscribing to the blocks, which are replaced with each student.
        block->Listen(block->OnModuleSelected, [this](const std::shared_ptr<Module>& module) { OnModuleSelected.Raise(module); });
        block->SetName(Engine::Text::ToUpper(programme->Name()), "");
        block->SetThemes(programme->Themes, MODULE_WIDTH);
    }
}

// Destroys the blocks but keeps their container, which the next student's blocks are placed in.
void StudentOverviewSubview::ClearProgrammes()
{
    if (_programmesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_programmesContent);
}

} // namespace Sprout
