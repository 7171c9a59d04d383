/*
 * Turns authored data into a run-time level in a fixed order: module and cycle mask are in place
 * before Initialize, and the module lists the level afterwards.
 */
#include "app/Plugins/Levels/LevelFactory.h"

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Programmes/Scripts/Module.h"

namespace Sprout {

std::shared_ptr<Level> LevelFactory::Create(const std::shared_ptr<LevelData>& data, const std::shared_ptr<Module>& module)
{
    std::shared_ptr<Level> level = data->GetLevel();
    level->SetModule(module);
    level->CycleMask = data->CycleMask;
    level->Initialize();
    module->Levels.push_back(level);
    return level;
}

} // namespace Sprout
