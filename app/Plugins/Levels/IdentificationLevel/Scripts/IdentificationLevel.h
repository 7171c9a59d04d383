#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::IdentificationLevelSpace {

class IdentificationLevelData;

// Games of picture or video cards: the screen opens once every card's picture and video is on
// the device; each game's answers are corrected, and all of them are saved in the module document
// when the level completes, five drops a game.
class IdentificationLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<IdentificationLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

    // The module document's field of the answers: "level" + the level's number.
    std::string AnswersField() const;

private:
    // Every card's texts from the level's keys.
    void SetupTexts();
    void OnSpriteLoaded(int load);
    void OnVideoLoaded(int load);
    void ShowScreen();
    void SaveToDatabase() const;

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _cardsToLoad = 0;
    int _spritesLoaded = 0;
    int _videosLoaded = 0;
    bool _areSpritesLoaded = false;
    bool _areVideosLoaded = false;
    // The loading popup is on show while the videos come.
    bool _waitsForVideos = false;
    // Each load counts its own pictures and videos; what comes for an earlier one is not counted.
    int _loads = 0;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
