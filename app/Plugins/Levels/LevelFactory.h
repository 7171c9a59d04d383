#pragma once

#include <memory>

namespace Sprout {

class Level;
class LevelData;
class Module;

// Makes the run-time level of an authored level and appends it to its module.
class LevelFactory {
public:
    static std::shared_ptr<Level> Create(const std::shared_ptr<LevelData>& data, const std::shared_ptr<Module>& module);
};

} // namespace Sprout
