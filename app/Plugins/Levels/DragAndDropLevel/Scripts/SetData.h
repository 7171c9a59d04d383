#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/LocalizedOptionSprites.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::DragAndDropLevelSpace {

// One question of a game, with its answer (one answer per set) or its answers (unique answer).
struct SetData {
    bool _hasQuestion = false;
    bool _areSpritesLocalized = false;
    bool _hasQuestionSprite = false;
    Engine::AssetReference _questionSprite;
    bool _hasAnswerSprite = false;
    Engine::AssetReference _answerSprite;
    std::vector<LocalizedOptionSprites> _localizations;

    // Run time, at every load: the texts in the language of the moment and the fetched pictures.
    std::string Question;
    std::string Answer;
    // The right answer first, then the wrong ones.
    std::vector<std::string> MixedAnswers;
    std::shared_ptr<Engine::Sprite> QuestionSprite;
    std::shared_ptr<Engine::Sprite> AnswerSprite;

    bool HasQuestion() const { return _hasQuestion; }
    bool HasQuestionSprite() const { return _hasQuestionSprite; }
    bool HasAnswerSprite() const { return _hasAnswerSprite; }
    const std::vector<LocalizedOptionSprites>& Localizations() const { return _localizations; }
    // The set's own reference, or for localised pictures the entry of the player's language (an
    // empty reference, with "Sprite missing" logged, when there is none).
    Engine::AssetReference QuestionSpriteReference() const;
    Engine::AssetReference AnswerSpriteReference() const;

private:
    const LocalizedOptionSprites* Localized() const;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
