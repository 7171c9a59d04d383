#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

class ReconstitutionLevelData;

// Faces to put together: the screen makes the parts and the first head before it slides in, and
// gives five drops per face once the last one is right. Nothing is saved.
class ReconstitutionLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<ReconstitutionLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
