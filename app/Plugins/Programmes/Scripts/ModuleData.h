#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Programmes/Scripts/BasicData.h"

namespace Sprout {

// An authored module: its levels in play order.
class ModuleData : public BasicData {
public:
    std::vector<std::shared_ptr<LevelData>> LevelsData;
    // The student home shows the module's title and description in a popup before starting it.
    bool HasPopupInfo = false;
    // The levels show no points popup of their own; the End level shows the module's total.
    bool ShowPointEndOfLevel = false;

    std::string ID() const override { return "module" + NumberFormatted(); }
    void UpdatePrefix(const std::string& parentPrefix) override { SetPrefix(parentPrefix + "_M" + NumberFormatted()); }

    // True when one of the levels has exactly that type (a subclass does not count).
    bool HasLevel(const std::type_info& type) const;
    template <class T>
    bool HasLevel() const
    {
        return HasLevel(typeid(T));
    }
};

} // namespace Sprout
