#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityData.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"

namespace Sprout::Levels::ActivityLevelSpace {

// Activities shown one at a time, each matched with its answer among all the answers, then a
// correction list of every activity with its answer and explanation.
class ActivityLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    static constexpr int Points = 5;
    // Between an activity, its answer and its explanation where they show together.
    static constexpr const char* Separator = "\n-\n";

    // In play order; at least one.
    std::vector<ActivityData> Activities;

    // Run time, at every load: the correction list's title key.
    std::string CorrectionNavigationTitleKey;

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::ActivityLevelSpace
