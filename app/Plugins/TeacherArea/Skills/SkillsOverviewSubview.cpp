/*
 * Lists programmes as blocks instantiated from one container template, and reports a module chosen
 * in any of them through a single event. Build takes the content object and the no-classroom text
 * from the shared programmes page. SetProgrammes rebuilds the whole list on each call, and
 * ToggleNoClassroom switches the explanatory text separately, so the caller keeps the two in step.
 */
#include "app/Plugins/TeacherArea/Skills/SkillsOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammesPage.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Label.h"

namespace Sprout::TeacherArea::Skills {

SkillsOverviewSubview* SkillsOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    const ProgrammesPage page = ProgrammesPage::Build(scene, parent);
    auto* subview = parent.AddComponent<SkillsOverviewSubview>();
    subview->_noClassroomText = page.noClassroomText;
    subview->_programmesContent = page.content;
    // Kept so that SetProgrammes can make one block per programme later.
    subview->_programmeContainerTemplate = ProgrammeContainer::Template();
    return subview;
}

void SkillsOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_noClassroomText)
        _noClassroomText->SetText(Localization::GetString(ProgrammesPage::NoClassroomKey));
}

void SkillsOverviewSubview::ToggleNoClassroom(bool value)
{
    if (_noClassroomText)
        _noClassroomText->Object().SetActive(value);
}

void SkillsOverviewSubview::SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    // The old blocks go first; otherwise each call would add its list below the previous one.
    if (_programmesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_programmesContent);
    // Stored before the early return and before new chips are made, since the chips do not keep
    // their modules alive themselves.
    _programmes = programmes;
    if (!_programmesContent || !_programmeContainerTemplate)
        return;
    for (const std::shared_ptr<Programme>& programme : programmes) {
        Engine::SceneObject* object = GetScene().Instantiate(_programmeContainerTemplate, _programmesContent);
        auto* block = object ? object->GetComponent<ProgrammeContainer>() : nullptr;
        // A programme without data has no name or prefix to show, so its block is not filled or
        // listened to.
        if (!block || !programme || !programme->Data)
            continue;
        object->Rect().SetLocalScale({1, 1});
        // Passing the choice on through this subview's own event lets a listener subscribe once
        // and stay subscribed while blocks are replaced.
        block->Listen(block->OnModuleDataSelected, [this](const std::shared_ptr<ModuleData>& moduleData) { OnModuleSelected.Raise(moduleData); });
        // The description's key comes from the prefix: "abc" looks up "abc_description".
        block->SetName(Engine::Text::ToUpper(programme->Data->GenericName()),
                       Localization::GetString(programme->Data->Prefix() + "_description"));
        block->SetThemes(programme->Themes, MODULE_WIDTH, false);
    }
}

} // namespace Sprout::TeacherArea::Skills
