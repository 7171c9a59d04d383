#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelData.h"

namespace Sprout::Levels::EndLevelSpace {

// The last level of every module: it has nothing of its own to author.
class EndLevelData : public Sprout::LevelData {
public:
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::EndLevelSpace
