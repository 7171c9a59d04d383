/*
 * Rebuilds the page of themes from the student's programmes. SetThemes clears the subview, then
 * makes a section for an enabled programme and a tile for a theme that still has modules after
 * filtering. The modules' completion counts give the tile its progression. A tap on a tile comes
 * back to this controller, which raises its own OnThemeSelected with the theme.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewController.h"

#include <algorithm>
#include <string>

#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/StudentArea/Home/Scripts/SessionWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewSubview.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"

namespace Sprout {

void ThemesOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (View)
        View->Toggle(true);
}

void ThemesOverviewController::SetThemes(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    if (Engine::Guard::Refuses(!View, "ThemesOverviewController: no subview"))
        return;
    View->Clear();
    const std::string enabled = GameGenericData::ProgramList();
    int sections = 0;
    // The index runs over the whole list: if the second of three programmes is skipped, the third
    // still passes 3 to its title.
    for (std::size_t position = 0; position < programmes.size(); ++position) {
        const std::shared_ptr<Programme>& programme = programmes[position];
        if (enabled.find(programme->Data->Prefix()) == std::string::npos)
            continue;
        SessionWrapper* section = View->InstantiateSessionWrapper();
        if (!section)
            return;
        // The programme's name holds its place in the student's list, disabled ones counted.
        section->SetTitle(Engine::Text::Format(programme->Name(), {std::to_string(position + 1)}));
        // Removes anything the template brought into the container, so that it holds only the
        // tiles built below.
        section->Clear();
        int tiles = 0;
        for (const std::shared_ptr<Theme>& theme : programme->Themes) {
            // Filtering comes first because the emptiness test, the fallback icon and the
            // progression all read the modules that remain.
            theme->FilterModules();
            if (theme->Modules.empty()) {
                // A tile would open an empty list.
                Engine::Log::Info("Theme " + theme->Data->ID() + " of " + programme->Data->ID() +
                                  " has no module for the classroom's cycle: not shown");
                continue;
            }
            ThemeWrapperBis* tile = View->InstantiateThemeWrapper(section->ThemesContent());
            if (!tile)
                continue;
            ++tiles;
            std::shared_ptr<Engine::Sprite> icon = theme->Data->Icon();
            // A theme without a picture borrows that of its first module; front() is valid because
            // themes without modules were skipped above.
            tile->SetIcon(icon ? icon : theme->Modules.front()->Data->Icon());
            tile->SetTitle(theme->Name());
            // Held weakly, so a tile does not keep its theme alive, and a tap on a theme that is
            // gone raises nothing.
            std::weak_ptr<Theme> selected = theme;
            tile->Listen(tile->OnThemeSelected, [this, selected] {
                if (auto chosen = selected.lock())
                    OnThemeSelected.Raise(chosen);
            });
            // A module counts once however often it was completed: counts of 0, 1, 3 and 0 give 2
            // of 4, so 0.5. The list is not empty here, which rules out a division by zero.
            const auto completed = std::count_if(theme->Modules.begin(), theme->Modules.end(),
                                                 [](const std::shared_ptr<Module>& module) { return module->CompletionCount > 0; });
            tile->SetProgression(static_cast<float>(completed) / static_cast<float>(theme->Modules.size()));
        }
        // A section is made before its themes are known to give a tile, so one left empty is taken
        // away again and not counted.
        if (tiles == 0)
            section->GetScene().Destroy(&section->Object());
        else
            ++sections;
    }
    // An empty page would leave the child wondering: it says that nothing is there yet.
    View->ShowNoProgramme(sections == 0);
}

} // namespace Sprout
