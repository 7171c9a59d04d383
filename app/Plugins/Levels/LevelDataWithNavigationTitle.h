#pragma once

#include <string>

#include "app/Plugins/Levels/BaseDataType.h"
#include "app/Plugins/Levels/LevelData.h"

namespace Sprout {

// An authored level that chooses the title of its screen's navigation bar.
class LevelDataWithNavigationTitle : public LevelData {
public:
    BaseDataType NavigationTitle = BaseDataType::Default;
    // Used with CustomWithPrefix (after the level's prefix) and Custom (alone).
    std::string NavigationTitleKey;
};

} // namespace Sprout
