/*
 * Lists a classroom's programmes and reports which module was chosen. Build lays out the page
 * once; SetProgrammes empties it and makes a ProgrammeContainer for each programme. A choice in a
 * container is passed on through this subview's own OnModuleSelected, as the module's data
 * together with the classroom the list was made for.
 */
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammesPage.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Label.h"

namespace Sprout::TeacherArea::Responses {

ResponsesOverviewSubview* ResponsesOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    const ProgrammesPage page = ProgrammesPage::Build(scene, parent);
    auto* subview = parent.AddComponent<ResponsesOverviewSubview>();
    subview->_noClassroomText = page.noClassroomText;
    // The page's parts are only borrowed: SetProgrammes fills the content and switches the text on
    // and off.
    subview->_programmesContent = page.content;
    subview->_programmeContainerTemplate = ProgrammeContainer::Template();
    return subview;
}

void ResponsesOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_noClassroomText)
        _noClassroomText->SetText(Localization::GetString(ProgrammesPage::NoClassroomKey));
}

void ResponsesOverviewSubview::SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes,
                                             const std::shared_ptr<Sprout::Classroom>& classroom)
{
    if (_programmesContent)
        Utilities::UtilitiesClass::DestroyChildren(*_programmesContent);
    if (_noClassroomText)
        _noClassroomText->Object().SetActive(!classroom);
    // Cleared ahead of the early return, so that without a classroom the earlier programmes aren't
    // kept alive.
    _programmes.clear();
    if (!classroom || !_programmesContent || !_programmeContainerTemplate)
        return;
    // Stored before the blocks are made, so the modules their chips point to stay alive after the
    // caller drops its list.
    _programmes = programmes;
    for (const std::shared_ptr<Programme>& programme : programmes) {
        Engine::SceneObject* object = GetScene().Instantiate(_programmeContainerTemplate, _programmesContent);
        auto* block = object ? object->GetComponent<ProgrammeContainer>() : nullptr;
        if (!block || !programme || !programme->Data)
            continue;
        object->Rect().SetLocalScale({1, 1});
        // The classroom is captured by value, so a choice reports the classroom this list was
        // built for, even if another has been selected elsewhere since.
        block->Listen(block->OnModuleSelected, [this, classroom](const std::shared_ptr<Module>& module) {
            if (module)
                OnModuleSelected.Raise(module->Data, classroom);
        });
        block->SetName(Engine::Text::ToUpper(programme->Data->GenericName()), "");
        block->SetThemesWithResponse(programme->Themes, MODULE_WIDTH);
    }
}

} // namespace Sprout::TeacherArea::Responses
