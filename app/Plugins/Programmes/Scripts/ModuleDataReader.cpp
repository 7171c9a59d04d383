#include "app/Plugins/Programmes/Scripts/ModuleDataReader.h"

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Programmes/Scripts/BasicDataReader.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

std::shared_ptr<ModuleData> ModuleDataReader::Read(ContentFields& fields)
{
    auto module = std::make_shared<ModuleData>();
    BasicDataReader::Read(fields, *module);
    module->HasPopupInfo = fields.OptionalBool("HasPopupInfo", false);
    module->ShowPointEndOfLevel = fields.OptionalBool("ShowPointEndOfLevel", false);
    std::vector<int> numbers;
    for (ContentFields& levelFields : fields.List("LevelsData", true)) {
        if (auto level = LevelDataReader::Read(levelFields)) {
            numbers.push_back(level->Number);
            module->LevelsData.push_back(std::move(level));
        }
    }
    fields.RefuseDuplicateNumbers("LevelsData", numbers);
    return module;
}

} // namespace Sprout
