/*
 * Builds themes in two steps. A template is made from authored data for a cycle mask and keeps
 * only the modules that have levels; a student's theme is then made from that template and the
 * student's record, module by module. The template is left to the caller to attach, while the
 * student's theme attaches itself to its programme.
 */
#include "app/Plugins/Programmes/Scripts/ThemeFactory.h"

#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ModuleFactory.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgressRecords.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "engine/Core/Log.h"

namespace Sprout {

std::shared_ptr<Theme> ThemeFactory::Create(const std::shared_ptr<ThemeData>& data,
                                            const std::shared_ptr<Programme>& programme, int cycleMask)
{
    auto theme = std::make_shared<Theme>();
    theme->Data = data;
    theme->SetProgramme(programme);
    Engine::Log::Info("Theme : " + data->Prefix());
    for (const std::shared_ptr<ModuleData>& moduleData : data->ModulesData) {
        auto module = ModuleFactory::Create(moduleData, theme, cycleMask);
        // A module whose levels all fall outside the mask is dropped. The theme itself is returned
        // even with no module left.
        if (!module->Levels.empty())
            theme->Modules.push_back(std::move(module));
    }
    return theme;
}

std::shared_ptr<Theme> ThemeFactory::Create(const Theme& themeTemplate, const std::shared_ptr<CloudThemeData>& record,
                                            const std::shared_ptr<Programme>& programme)
{
    auto theme = std::make_shared<Theme>();
    theme->Data = themeTemplate.Data;
    theme->SetProgramme(programme);
    // Attached before its modules are made, so the way from the programme down to the theme and
    // back is complete when the module factory runs.
    programme->Themes.push_back(theme);
    for (const std::shared_ptr<Module>& moduleTemplate : themeTemplate.Modules) {
        Cloud::Map fields;
        // Goes by the authored number, not by the position: if the template lost module 1, none of
        // the others gets this field.
        if (moduleTemplate->Data->Number == 1)
            fields[Constants::Database::IS_UNLOCKED] = true;
        auto moduleRecord =
            ProgressRecords::FindOrCreate(record->CloudModulesData, moduleTemplate->Data->ID(), record, std::move(fields));
        ModuleFactory::Create(*moduleTemplate, moduleRecord, theme);
    }
    return theme;
}

} // namespace Sprout
