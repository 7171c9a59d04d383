#include "app/Plugins/Levels/LevelDataReader.h"

#include <functional>
#include <map>
#include <string>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelDataReader.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

namespace {

using TypeReader = std::function<std::shared_ptr<LevelData>(ContentFields&)>;

// Every level type the catalogue may use, by the name its files give it.
const std::map<std::string, TypeReader>& TypeReaders()
{
    static const std::map<std::string, TypeReader> readers{
        {"End", &Levels::EndLevelSpace::EndLevelDataReader::Read},
    };
    return readers;
}

} // namespace

std::shared_ptr<LevelData> LevelDataReader::Read(ContentFields& fields)
{
    const std::string type = fields.RequiredString("Type");
    auto reader = TypeReaders().find(type);
    if (reader == TypeReaders().end()) {
        if (!type.empty())
            fields.Refuse("Type", "unknown level type \"" + type + "\"");
        return nullptr;
    }
    std::shared_ptr<LevelData> level = reader->second(fields);
    level->Number = fields.RequiredInt("Number");
    level->CycleMask = fields.RequiredInt("CycleMask");
    return level;
}

} // namespace Sprout
