#pragma once

#include <memory>

#include "app/Scripts/Animation.h"

namespace Sprout {

class DatabaseConverter;
class LevelData;
class Module;
class Programme;
class StateEventChannel;
class Student;
class Theme;

// One level of a module of a student (or of a template module): it shows its screen, and the
// types that keep answers read them back from the module document.
class Level {
public:
    virtual ~Level() = default;

    // Copied from the data when the level is made.
    int CycleMask = 0;

    std::shared_ptr<Sprout::Module> Module() const { return _module.lock(); }
    void SetModule(const std::shared_ptr<Sprout::Module>& module) { _module = module; }
    std::shared_ptr<Sprout::Theme> Theme() const;
    std::shared_ptr<Sprout::Programme> Programme() const;
    // Null in a template module.
    std::shared_ptr<Sprout::Student> Student() const;

    // Called once when the level is made.
    virtual void Initialize() {}
    // Called when the module is reset for a redo; the types that keep answers clear them.
    virtual void Reset() {}
    // Shows the level.
    virtual void Load(StateEventChannel& stateEventChannel, Animation animation) = 0;
    // Called whenever the module document is read.
    virtual void UpdateCloudData(const DatabaseConverter&) {}
    // The level's authored data, for the types that hand it out.
    virtual std::shared_ptr<LevelData> GetLevelData() const { return nullptr; }

private:
    std::weak_ptr<Sprout::Module> _module;
};

} // namespace Sprout
