#pragma once

#include <memory>

namespace Sprout {

class ContentFields;
class ModuleData;

// Reads an authored module: the common fields, "HasPopupInfo", "ShowPointEndOfLevel" and its
// "LevelsData" (required, numbers unique).
class ModuleDataReader {
public:
    static std::shared_ptr<ModuleData> Read(ContentFields& fields);
};

} // namespace Sprout
