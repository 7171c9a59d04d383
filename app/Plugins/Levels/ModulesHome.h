#pragma once

namespace Sprout {

// The screen a child plays modules from, as the levels see it: a closed level goes back to it, and
// the end of a module refreshes its module entries before sliding back. The state channel names
// its type (`StateEventChannel::HomeType`), so that the levels know no screen.
class ModulesHome {
public:
    // Re-applies the locked look and redo mark of the module entries on show, after a module ends.
    virtual void RefreshModulesView() = 0;

protected:
    ~ModulesHome() = default;
};

} // namespace Sprout
