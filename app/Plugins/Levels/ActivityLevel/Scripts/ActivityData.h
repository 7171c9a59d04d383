#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::ActivityLevelSpace {

// One activity: its picture (with a variant for a girl), the picture of its answer, then what each
// load fills in.
class ActivityData {
public:
    Engine::AssetReference _activitySpriteMasc;
    // Shown instead to a student whose grammatical gender is feminine; may be empty.
    Engine::AssetReference _activitySpriteFem;
    // Shown in the correction list; may be empty.
    Engine::AssetReference _answerSprite;

    const Engine::AssetReference& ActivitySpriteRefMasc() const { return _activitySpriteMasc; }
    const Engine::AssetReference& ActivitySpriteRefFem() const { return _activitySpriteFem; }
    const Engine::AssetReference& AnswerSpriteRef() const { return _answerSprite; }

    // Null for an empty reference or a picture that could not be had.
    std::shared_ptr<Engine::Sprite> ActivitySprite;
    std::shared_ptr<Engine::Sprite> AnswerSprite;
    std::string ActivityText;
    std::string AnswerText;
    std::string ExplanationText;
};

} // namespace Sprout::Levels::ActivityLevelSpace
