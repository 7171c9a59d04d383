#pragma once

#include <memory>
#include <optional>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MeditationLevelSpace {

// A guided meditation: a recording in each language, listened to through its end for the points.
class MeditationLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // Recordings of content packages, both required.
    Engine::AssetReference _audioClipReferenceEN;
    Engine::AssetReference _audioClipReferenceFR;
    // Shown in place of the screen's own picture when set.
    std::shared_ptr<Engine::Sprite> _levelIcon;
    // Where the recording's closing music begins, in seconds: it goes on from there while the
    // meditation ends. Without it the recording is heard once and the end is quiet.
    std::optional<float> _loopStart;

    const std::shared_ptr<Engine::Sprite>& LevelIcon() const { return _levelIcon; }
    // The French recording when the player's language is French, else the English one.
    const Engine::AssetReference& GetAudioClipReference() const;
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::MeditationLevelSpace
