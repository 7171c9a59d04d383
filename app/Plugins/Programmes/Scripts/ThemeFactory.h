#pragma once

#include <memory>

namespace Sprout {

class CloudThemeData;
class Programme;
class Theme;
class ThemeData;

// Builds themes: templates of the catalogue for a cycle, and a student's own themes.
class ThemeFactory {
public:
    // A template theme of the programme holding the modules that keep at least one level.
    static std::shared_ptr<Theme> Create(const std::shared_ptr<ThemeData>& data,
                                         const std::shared_ptr<Programme>& programme, int cycleMask);
    // The student's theme after the template, appended to the programme's themes, with its
    // modules found in the record or created (the module numbered 1 unlocked).
    static std::shared_ptr<Theme> Create(const Theme& themeTemplate, const std::shared_ptr<CloudThemeData>& record,
                                         const std::shared_ptr<Programme>& programme);
};

} // namespace Sprout
