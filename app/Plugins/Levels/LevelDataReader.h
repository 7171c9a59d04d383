#pragma once

#include <memory>

namespace Sprout {

class ContentFields;
class LevelData;
class LevelDataWithNavigationTitle;

// Reads an authored level: its "Type" (the level type's name, "End" ...), then the type's own
// fields through that type's reader, then "Number" and "CycleMask" (all required).
class LevelDataReader {
public:
    // Null, with a refusal, for an unknown type.
    static std::shared_ptr<LevelData> Read(ContentFields& fields);
    // The reader of a type whose play is still to come: a refusal, and no level.
    static std::shared_ptr<LevelData> NotPlayableYet(ContentFields& fields);
    // "NavigationTitle" (the number of its source, Default when absent) and "NavigationTitleKey".
    static void ReadNavigationTitle(ContentFields& fields, LevelDataWithNavigationTitle& data);
};

} // namespace Sprout
