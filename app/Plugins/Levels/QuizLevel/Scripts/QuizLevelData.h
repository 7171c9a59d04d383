#pragma once

#include <memory>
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
};

} // namespace Sprout::Levels::QuizLevelSpace
