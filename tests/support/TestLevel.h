#pragma once

#include <functional>
#include <memory>

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/LevelData.h"

namespace Testing {

// A level type of the tests: it shows nothing and reports its resets.
class TestLevel : public Sprout::Level {
public:
    std::function<void()> OnReset;
    int Loads = 0;

    void Reset() override
    {
        if (OnReset)
            OnReset();
    }
    void Load(Sprout::StateEventChannel&, Sprout::Animation) override { ++Loads; }
};

class TestLevelData : public Sprout::LevelData {
public:
    TestLevelData(int number, int cycleMask)
    {
        Number = number;
        CycleMask = cycleMask;
    }
    std::shared_ptr<Sprout::Level> GetLevel() override { return std::make_shared<TestLevel>(); }
};

} // namespace Testing
