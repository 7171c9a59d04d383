#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/BaseSpriteType.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/YNLevel/Scripts/QuestionData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNType.h"

namespace Sprout::Levels::YNLevelSpace {

// Closed questions answered with Yes or No: opinions (yes/no mode) or statements judged true or
// false (true/false mode).
class YNLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    YNType Type = YNType::Image;
    // Picture levels: every question shows the level's one picture, chosen by ImageType.
    bool GlobalSprite = true;
    Sprout::BaseSpriteType ImageType = Sprout::BaseSpriteType::Custom;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool SkipNextLevelIfFalse = false;
    bool ShowPopupIfFalse = false;
    std::shared_ptr<Engine::Sprite> FalsePopupSprite;
    bool GainPointsWhenYesSelected = false;
    bool IsTrueOrFalse = false;
    bool GainPointsWhenCorrectAnswer = false;
    bool ShowPopupWhenIncorrectAnswer = false;
    bool ShowPopupWhenCorrectAnswer = false;
    bool GenericPopupText = false;
    bool HasButtonsWithText = false;
    std::vector<QuestionData> Questions;

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::YNLevelSpace
