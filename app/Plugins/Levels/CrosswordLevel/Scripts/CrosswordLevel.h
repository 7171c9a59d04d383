#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordLevelData;

// Crosswords one after the other on one screen; 5 points each, and no answer kept.
class CrosswordLevel : public Sprout::Level {
public:
    std::shared_ptr<CrosswordLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
