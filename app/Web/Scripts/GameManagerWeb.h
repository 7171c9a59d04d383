#pragma once

#include <string>

#include "app/Scripts/Wiring/GameManager.h"

namespace Sprout {

// The game manager of the web build: it sets up the frame rate, the avatar definitions and the
// texts only; it shows no loading screen, makes no cloud connection and never routes. Its
// enabled programmes are its own list.
class GameManagerWeb : public GameManager {
public:
    std::string GetProgramList() const override { return _programFilterList; }

protected:
    void Awake() override;

private:
    std::string _programFilterList;
};

} // namespace Sprout
