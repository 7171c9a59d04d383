#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/ChoiceData.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::IdentificationLevelSpace {

// One card of a game: its picture of a content package, maybe a video, and its choices; then
// what each load fills in.
class CardAssetData {
public:
    Engine::AssetReference SpriteReference;
    bool HasVideo = false;
    // The video's name on the video server, without extension.
    std::string VideoPath;
    std::vector<ChoiceData> Choices;

    std::shared_ptr<Engine::Sprite> Sprite;
    // The video's path on the device; empty without a video or when it could not be downloaded.
    std::string VideoUrl;
    std::string Title;
    bool HasTitle = false;
    // Shown in the correction of a card answered right, and of one answered wrong.
    std::string CorrectExplanation;
    std::string IncorrectExplanation;

    bool HasVideoUrl() const { return HasVideo && !VideoUrl.empty(); }
};

} // namespace Sprout::Levels::IdentificationLevelSpace
