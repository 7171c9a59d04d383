#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MemoryLevelSpace {

// Card-matching games played in a row: face-down cards, several copies of each picture, which the
// child turns up to find all the copies of one picture at a time.
class MemoryLevelData : public Sprout::LevelData {
public:
    // One game.
    struct QuestionInfo {
        // The faces; a face's index is its image id (and, from 1, its number in text keys).
        std::vector<Engine::AssetReference> _imageList;
        // Cards made per face, and how many are turned up before a check; at least 1.
        int CardCopyCount = 2;
        // A match shows the face's explanation before the cards vanish.
        bool HasExplanation = false;
        // The back of every card of the game.
        std::shared_ptr<Engine::Sprite> BackSprite;

        const std::vector<Engine::AssetReference>& ImageRefList() const { return _imageList; }
    };

    // Set by the catalogue: the games in play order, at least one.
    std::vector<QuestionInfo> _questionList;

    // Run time, at every load: the keys of a game's title and of a face's explanation, "{0}" the
    // game number and "{1}" the face number, both from 1.
    std::string TitleTemplate;
    std::string ImageExplanationTemplate;

    const std::vector<QuestionInfo>& QuestionList() const { return _questionList; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::MemoryLevelSpace
