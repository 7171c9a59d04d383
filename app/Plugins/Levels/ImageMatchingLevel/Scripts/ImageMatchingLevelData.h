#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "engine/Assets/AssetReference.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

// Picture puzzles, one per question: every picture of a question is cut into the same grid of
// parts, the parts are shuffled across the pictures, and the child swaps them back into place.
class ImageMatchingLevelData : public Sprout::LevelData {
public:
    struct Grid {
        int x = 2; // columns
        int y = 2; // rows
    };
    struct QuestionInfo {
        // At least one picture of a content package.
        std::vector<Engine::AssetReference> _imageList;
        // At least two parts in all, so that there is something to put back.
        Grid _imageGrid;

        const std::vector<Engine::AssetReference>& ImageRefList() const { return _imageList; }
        const Grid& ImageGrid() const { return _imageGrid; }
    };

    // At least one question.
    std::vector<QuestionInfo> _questionList;

    const std::vector<QuestionInfo>& QuestionList() const { return _questionList; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
