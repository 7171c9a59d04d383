#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::EndLevelSpace {

class EndLevelData;

// The level that closes a module: it shows the theme's tree and completes the module.
class EndLevel : public Sprout::Level {
public:
    std::shared_ptr<EndLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
};

} // namespace Sprout::Levels::EndLevelSpace
