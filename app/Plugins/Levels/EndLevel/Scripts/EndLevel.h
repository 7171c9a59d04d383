#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::EndLevelSpace {

class EndLevelData;

// The level that closes a module: it shows the theme's tree and the statistics, then opens the
// theme's next module, completes this one and returns to the home.
class EndLevel : public Sprout::Level {
public:
    std::shared_ptr<EndLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    void OnCompleted(Sprout::StateEventChannel& stateEventChannel);
};

} // namespace Sprout::Levels::EndLevelSpace
