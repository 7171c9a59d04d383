#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/BasicData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"

namespace Sprout {

// An authored programme: its themes in display order.
class ProgrammeData : public BasicData {
public:
    // The authored text-key prefix; empty for "P" and the number.
    std::string _prefix;
    std::vector<std::shared_ptr<ThemeData>> ThemesData;

    std::string ID() const override { return "programme" + NumberFormatted(); }
    // A programme's prefix does not depend on a parent.
    void UpdatePrefix(const std::string& parentPrefix) override;
    // The localised text of Prefix + "_subtitle".
    std::string Subtitle() const;
};

} // namespace Sprout
