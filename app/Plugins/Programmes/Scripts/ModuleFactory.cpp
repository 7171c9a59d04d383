/*
 * Builds modules in two ways: templates from authored data, narrowed to a cycle mask, and student
 * modules, which share the template's data and take their progress from a record. In both, the
 * module has its data and theme before LevelFactory receives it.
 */
#include "app/Plugins/Programmes/Scripts/ModuleFactory.h"

#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelFactory.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Scripts/Constants.h"

namespace Sprout {

std::shared_ptr<Module> ModuleFactory::Create(const std::shared_ptr<ModuleData>& data,
                                              const std::shared_ptr<Theme>& theme, int cycleMask)
{
    auto module = std::make_shared<Module>();
    module->Data = data;
    module->SetTheme(theme);
    // A level stays when it shares a bit with the mask: with mask 8, a level of 28 (4 + 8 + 16) is
    // built and one of 20 (4 + 16) is not.
    for (const std::shared_ptr<LevelData>& levelData : data->LevelsData)
        if (cycleMask == 0 || (cycleMask & levelData->CycleMask) != 0)
            LevelFactory::Create(levelData, module);
    return module;
}

std::shared_ptr<Module> ModuleFactory::Create(const Module& moduleTemplate,
                                              const std::shared_ptr<CloudModuleData>& record,
                                              const std::shared_ptr<Theme>& theme)
{
    auto module = std::make_shared<Module>();
    module->Data = moduleTemplate.Data;
    module->SetTheme(theme);
    theme->Modules.push_back(module);
    // Goes through the authored data, not the template's own levels, which may already be narrowed
    // to a cycle.
    for (const std::shared_ptr<LevelData>& levelData : module->Data->LevelsData)
        LevelFactory::Create(levelData, module);
    // Must follow the loop above, because the levels read their answers from the same record.
    UpdateCloudData(*module, DatabaseConverter(*record));
    return module;
}

void ModuleFactory::UpdateCloudData(Module& module, const DatabaseConverter& converter)
{
    using Fields = Constants::Database;
    module.CompletionCount = converter.GetInt(Fields::COMPLETION_COUNT, 0);
    module.IsInProgress = converter.GetBool(Fields::IS_IN_PROGRESS, false);
    module.Point = converter.GetInt(Fields::POINTS, 0);
    module.Progression = converter.GetInt(Fields::PROGRESSION, 0);
    // With no stored value, only the module numbered 1 starts unlocked.
    module.IsUnlocked = converter.GetBool(Fields::IS_UNLOCKED, module.Data->Number == 1);
    module.TeacherScore = converter.GetInt(Fields::TEACHER_SCORE, 0);
    for (const std::shared_ptr<Level>& level : module.Levels)
        level->UpdateCloudData(converter);
}

} // namespace Sprout
