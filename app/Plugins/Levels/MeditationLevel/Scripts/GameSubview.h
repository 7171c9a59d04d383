#pragma once

#include <memory>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Label;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::MeditationLevelSpace {

// The player of a meditation: its picture, the progress bar and the time left, play/pause,
// rewind and skip.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _timerText = nullptr;
    Engine::Image* _mediatationIcon = nullptr;
    // The picture of a meditation that brings none of its own.
    std::shared_ptr<Engine::Sprite> _defaultIcon;
    // Filled from the left as the meditation goes on (0 to 1).
    Engine::Image* _progressionImage = nullptr;
    Engine::Button* _playPauseButton = nullptr;
    Engine::Image* _playPauseImage = nullptr;
    std::shared_ptr<Engine::Sprite> _playSprite;
    std::shared_ptr<Engine::Sprite> _pauseSprite;
    Engine::Button* _rewindButton = nullptr;
    Sprout::SproutButton* _skipButton = nullptr;

    Engine::Event<> OnPlayPauseSelected;
    Engine::Event<> OnRewindSelected;
    Engine::Event<> OnSkipSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void AddListeners() override;
    void SetDefaultTexts() override;
    void SetPlayIcon();
    void SetPauseIcon();
    // The meditation's own picture, or the default one.
    void SetIcon(const std::shared_ptr<Engine::Sprite>& icon);
};

} // namespace Sprout::Levels::MeditationLevelSpace
