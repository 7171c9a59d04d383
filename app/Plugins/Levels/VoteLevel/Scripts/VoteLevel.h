#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::VoteLevelSpace {

class VoteLevelData;

// Pictures to vote for: the screen opens once every picture has come; when the child continues
// the level gives its points and keeps the positions of the chosen pictures in the module document.
class VoteLevel : public Sprout::LevelWithNavigationTitle {
public:
    static constexpr int Points = 5;

    std::shared_ptr<VoteLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the votes: "level" + the level's number.
    std::string VotesField() const;

private:
    void SetState();
    void SaveToDatabase() const;

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _spriteLoaded = 0;
    int _spritesToLoad = 0;
    // Each load counts its own pictures; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::VoteLevelSpace
