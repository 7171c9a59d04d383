#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Engine {
class AudioClip;
}

namespace Sprout::Levels::MeditationLevelSpace {

class MeditationLevelData;

// A guided meditation: the screen opens once the recording of the child's language is on the
// device. Heard to its end it gives its points, skipped it gives none; the close button goes
// home. A recording that cannot be had is told in a popup, and the module goes on without points.
class MeditationLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<MeditationLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    void ShowScreen(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation, std::shared_ptr<Engine::AudioClip> clip);
    void TellMissingRecording(Sprout::StateEventChannel& stateEventChannel);

    // Each load waits for its own recording; the answer to an earlier load is not used.
    int _loads = 0;
};

} // namespace Sprout::Levels::MeditationLevelSpace
