#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Core/Vector2.h"

namespace Sprout::Levels::ClickImageLevelSpace {

// Pictures shown one after the other, in each of which the child taps the authored targets.
class ClickImageLevelData : public Sprout::LevelData {
public:
    // One target of a picture.
    struct ClickInfo {
        // In the picture's pixels from its top-left corner (x to the right, y down); at least one.
        std::vector<Engine::Vector2> PositionList;
        // Finding it shows its explanation.
        bool HasExplanation = false;
    };

    // One picture.
    struct QuestionInfo {
        Engine::AssetReference BackgroundImage;
        // Put on every position of a found target.
        Engine::AssetReference MarkerImage;
        // The targets in authored order; at least one.
        std::vector<ClickInfo> ClickList;
        // The targets must be found in their authored order.
        bool OrderedClick = false;
        // The hit radius as a share of the picture's diagonal.
        float ClickableRadiusRatio = 0.05f;
        float MarkerScale = 1;
        // Seconds before the help button shows.
        float HelpButtonTimein = 60;
    };

    // Set by the catalogue: the pictures in play order, at least one.
    std::vector<QuestionInfo> _questionList;

    // Run time, at every load: the keys of a picture's title and of a target's explanation, "{0}"
    // the picture number and "{1}" the target number, both from 1.
    std::string TitleTemplate;
    std::string ImageExplanationTemplate;

    const std::vector<QuestionInfo>& QuestionList() const { return _questionList; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::ClickImageLevelSpace
