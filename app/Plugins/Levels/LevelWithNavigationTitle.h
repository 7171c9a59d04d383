#pragma once

#include <string>
#include <utility>

#include "app/Plugins/Levels/Level.h"

namespace Sprout {

class LevelDataWithNavigationTitle;

// A level whose screen's title follows its data's NavigationTitle.
class LevelWithNavigationTitle : public Level {
public:
    // The title key of the data and whether it is upper-cased; an empty key for an unknown source.
    std::pair<std::string, bool> NavigationTitle(const LevelDataWithNavigationTitle& data) const;

protected:
    void SetNavitationTitle(const LevelDataWithNavigationTitle& data, LevelState& levelState) const;
};

} // namespace Sprout
