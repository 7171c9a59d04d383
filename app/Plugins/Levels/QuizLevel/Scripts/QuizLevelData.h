#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/BaseSpriteType.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuestionData.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::QuizLevelSpace {

// Free-text questions under a picture, two per page.
class QuizLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    Sprout::BaseSpriteType ImageType = Sprout::BaseSpriteType::Custom;
    std::shared_ptr<Engine::Sprite> Sprite;
    float SpriteScale = 1;
    // No points popup at the end.
    bool BlockRewardPopup = false;
    std::vector<QuestionData> Questions;

    std::shared_ptr<Sprout::Level> GetLevel() override;
    // The text key of the title of the question at that index (from 0): its own key when custom,
    // else "_question", numbered when the level has several; empty for a question without a title.
    std::string QuestionTitleKey(std::size_t index) const;
};

} // namespace Sprout::Levels::QuizLevelSpace
