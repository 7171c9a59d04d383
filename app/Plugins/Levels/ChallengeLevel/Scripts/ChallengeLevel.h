#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::ChallengeLevelSpace {

class ChallengeLevelData;

// The child chooses a challenge, 10 points; their own challenges and their choice are written to
// the module document when they go on, and read back whenever it is read.
class ChallengeLevel : public Sprout::Level {
public:
    static constexpr int Points = 10;

    std::shared_ptr<ChallengeLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;
    // The child's own challenges, the chosen card's position and its identity.
    void SaveToDatabase() const;

    std::string CustomField() const;
    std::string SelectedField() const;
    std::string SelectedCardField() const;
};

} // namespace Sprout::Levels::ChallengeLevelSpace
