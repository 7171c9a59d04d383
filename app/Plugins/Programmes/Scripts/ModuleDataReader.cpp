/*
 * Builds an authored module from its content fields, the common ones first, then the flags and the
 * levels. An entry for which LevelDataReader returns null is left out of the module and of the
 * duplicate check. The module is returned even when numbers repeat, since that refusal is recorded
 * on the fields.
 */
#include "app/Plugins/Programmes/Scripts/ModuleDataReader.h"

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelData.h"
#include "app/Plugins/Programmes/Scripts/BasicDataReader.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

// A TakePicture level shows nothing and never moves on: a child who reaches it before the End
// level can never finish the module.
void WarnOfBlockingLevels(const ContentFields& fields, const ModuleData& module)
{
    // The scan ends at the first End level, so for TakePicture 1, End 2, TakePicture 3 only level
    // 1 is warned about.
    for (const auto& level : module.LevelsData) {
        if (dynamic_cast<const Levels::EndLevelSpace::EndLevelData*>(level.get()))
            return;
        if (dynamic_cast<const Levels::TakePictureLevelSpace::TakePictureLevelData*>(level.get()))
            Engine::Log::Warning(fields.File() + ": level " + std::to_string(level->Number) +
                                 " is a TakePicture level before the End level: the module cannot be finished");
    }
}

} // namespace

std::shared_ptr<ModuleData> ModuleDataReader::Read(ContentFields& fields)
{
    auto module = std::make_shared<ModuleData>();
    BasicDataReader::Read(fields, *module);
    module->HasPopupInfo = fields.OptionalBool("HasPopupInfo", false);
    module->ShowPointEndOfLevel = fields.OptionalBool("ShowPointEndOfLevel", false);
    std::vector<int> numbers;
    for (ContentFields& levelFields : fields.List("LevelsData", true)) {
        if (auto level = LevelDataReader::Read(levelFields)) {
            // The number must be taken before the move below, which leaves level null.
            numbers.push_back(level->Number);
            module->LevelsData.push_back(std::move(level));
        }
    }
    fields.RefuseDuplicateNumbers("LevelsData", numbers);
    WarnOfBlockingLevels(fields, *module);
    return module;
}

} // namespace Sprout
