#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/BaseSpriteType.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceData.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// One question of a multiple-choice level: the authored part, then the keys and the video path
// the level fills in each time it loads.
class QuestionData {
public:
    Sprout::BaseSpriteType ImageType = Sprout::BaseSpriteType::Custom;
    // Replaced at load by the picture ImageType names.
    std::shared_ptr<Engine::Sprite> Sprite;
    // A looping video instead of the picture.
    bool HasVideo = false;
    std::string VideoName;
    // No continue button: the first tap on a row submits.
    bool OnlyOneAnswer = false;
    bool HasCustomExplanation = false;
    // No correction popup; on the last question no points popup either.
    bool HidePopupFeedback = false;
    bool HasTeacherScore = false;
    std::vector<ChoiceData> Choices;

    std::string QuestionKey;
    std::string VideoUrlLocal;
    std::string ExplanationText;
    std::string PositivePopupFeedback;
    std::string NegativePopupFeedback;
    std::string MissedPopupFeedback;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
