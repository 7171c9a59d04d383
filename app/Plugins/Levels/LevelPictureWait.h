#pragma once

#include <functional>
#include <string>

#include "engine/Tween/Tween.h"

namespace Sprout {

class StateEventChannel;

// A level's wait for the pictures it needs before it shows its screen. A picture normally comes,
// or fails and is left out, within the downloads' own limits; one whose load never answers would
// leave the child before the spinner for good. So after WaitLimit seconds the wait gives up: it
// logs which level gave up, tells the level (which then ignores what still comes), and a popup
// says that the pictures could not come, with a button back to the home.
class LevelPictureWait {
public:
    static constexpr float WaitLimit = 60;

    LevelPictureWait() = default;
    LevelPictureWait(const LevelPictureWait&) = delete;
    LevelPictureWait& operator=(const LevelPictureWait&) = delete;
    ~LevelPictureWait() { Stop(); }

    // Starts waiting for the level named so (a wait under way is dropped first).
    void Start(const std::string& levelName, StateEventChannel& channel, std::function<void()> onGaveUp);
    // The pictures are in: no more waiting.
    void Stop();
    bool IsWaiting() const;

private:
    Engine::TweenPtr _limit;
};

} // namespace Sprout
