/*
 * Lists the teacher guides in a scrolling column made from templates. SetProgrammes empties the
 * column, adds the links row, has SetOverviewData fill it with chips, and then appends the
 * programme blocks. Touches on chips and blocks both end in OnPdfSelected, which carries the
 * address to whoever listens.
 */
#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/GuideOverviewData.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"

namespace Sprout::TeacherArea::Skills {

namespace {

// Between two guide links.
constexpr float LinkSpacing = 15;

} // namespace

GuidePedaOverviewSubview* GuidePedaOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& page)
{
    Engine::SceneObject* content = WidgetTemplates::ScrollingColumn(scene, &page, UIStyle::BlockSpacing);

    auto* subview = page.AddComponent<GuidePedaOverviewSubview>();
    subview->_programmesContent = content;
    // The links stack as wide as the page, each a chip that reads whole.
    subview->_guideLinksTemplate = {"GuideLinks", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                                        return WidgetTemplates::Column(scene, parent, "GuideLinks", LinkSpacing);
                                    }};
    subview->_programmeContainerTemplate = ProgrammeContainer::Template();
    subview->_moduleWrapperTemplate = ModuleWrapper::Template();
    return subview;
}

void GuidePedaOverviewSubview::SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    // The chip template is not checked here because SetOverviewData checks it itself: without it
    // the links row stays empty and the programme blocks are still built. A refusal here comes
    // before the clearing, so the old content stays.
    if (Engine::Guard::Refuses(!_programmesContent || !_guideLinksTemplate || !_programmeContainerTemplate, *this,
                               "no content or no templates"))
        return;
    // Clearing first keeps a repeated call from adding a second list under the first.
    GetScene().DestroyChildren(_programmesContent);

    if (Engine::SceneObject* row = GetScene().Instantiate(_guideLinksTemplate, _programmesContent)) {
        const std::shared_ptr<AppData> appData = GameGenericData::AppData();
        // Without application data an empty overview is used, which gives a row without chips.
        SetOverviewData(*row, appData ? appData->TeacherDashboardGuideOverview() : GuideOverviewData{});
    }
    for (const std::shared_ptr<Programme>& programme : programmes) {
        auto* block = GetScene().Instantiate(_programmeContainerTemplate, _programmesContent)->GetComponent<ProgrammeContainer>();
        // The blocks share one template, so a failure ends the whole loop instead of moving on to
        // the next programme.
        if (Engine::Guard::Refuses(!block, *this, "the programme template makes no programme block"))
            return;
        // Each call makes new blocks, so each one has to be connected again.
        block->Listen(block->OnPdfSelected, [this](const std::string& url) { OnPdfSelected.Raise(url); });
        // Data may be missing, which leaves the heading empty; the programme pointer itself must
        // be valid.
        block->SetName(Engine::Text::ToUpper(programme->Data ? programme->Data->GenericName() : std::string()), "");
        block->SetThemes(programme->Themes, MODULE_WIDTH, true);
    }
}

void GuidePedaOverviewSubview::SetOverviewData(Engine::SceneObject& row, const GuideOverviewData& overview)
{
    GetScene().DestroyChildren(&row);
    if (Engine::Guard::Refuses(!_moduleWrapperTemplate, *this, "no chip template"))
        return;
    // The names decide how many chips there are. With three names and two addresses, chips 0 and 1
    // raise OnPdfSelected and chip 2 has no listener; addresses beyond the last name are ignored.
    for (std::size_t i = 0; i < overview.ResourceName.size(); ++i) {
        auto* chip = GetScene().Instantiate(_moduleWrapperTemplate, &row)->GetComponent<ModuleWrapper>();
        if (Engine::Guard::Refuses(!chip, *this, "the chip template makes no chip"))
            return;
        chip->SetColorAsNotDone();
        chip->SetText(Localization::GetString(overview.ResourceName[i]));
        // The address is copied into the listener, because the overview may be a temporary that is
        // gone long before the chip is touched.
        if (i < overview.ResourceUrl.size())
            chip->Listen(chip->OnSelected, [this, url = overview.ResourceUrl[i]] { OnPdfSelected.Raise(url); });
    }
}

} // namespace Sprout::TeacherArea::Skills
