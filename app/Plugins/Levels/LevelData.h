#pragma once

#include <memory>
#include <string>

namespace Sprout {

class Level;

// An authored level of a module. Each level type's data makes that type's run-time level, which
// keeps its data alive (authored data is always held by a shared pointer).
class LevelData : public std::enable_shared_from_this<LevelData> {
public:
    virtual ~LevelData() = default;

    int Number = 0;
    // The school cycles the level is meant for: 4 (cycle 2), 8 (cycle 3), 16 (cycle 4), summed.
    int CycleMask = 0;

    const std::string& Prefix() const { return _prefix; }
    std::string NumberFormatted() const;
    // The module prefix + "_L" + NumberFormatted.
    void UpdatePrefix(const std::string& parentPrefix);

    // A new run-time level of the data's type, bound to this data.
    virtual std::shared_ptr<Level> GetLevel() = 0;

private:
    std::string _prefix;
};

} // namespace Sprout
