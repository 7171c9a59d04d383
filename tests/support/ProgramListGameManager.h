#pragma once

#include <string>

#include "app/Scripts/Wiring/GameManager.h"

namespace Testing {

// A game manager whose enabled-programme list the test chooses.
class ProgramListGameManager : public Sprout::GameManager {
public:
    std::string ProgramList;
    std::string GetProgramList() const override { return ProgramList; }

protected:
    // Only the application data is wanted here: no start-up, no cloud connection.
    void Awake() override {}
};

} // namespace Testing
