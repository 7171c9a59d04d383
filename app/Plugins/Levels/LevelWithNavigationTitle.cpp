/*
 * Chooses the key of a level screen's title from its data and hands it to the screen. Names of a
 * programme, theme or module are upper-cased, while the level's own titles are not.
 */
#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"

namespace Sprout {

std::pair<std::string, bool> LevelWithNavigationTitle::NavigationTitle(const LevelDataWithNavigationTitle& data) const
{
    switch (data.NavigationTitle) {
    case BaseDataType::Programme:
        // A missing programme, theme or module leaves the switch and ends in the empty key at the
        // bottom.
        if (auto programme = Programme())
            return {programme->NameKey(), true};
        break;
    case BaseDataType::Theme:
        if (auto theme = Theme())
            return {theme->NameKey(), true};
        break;
    case BaseDataType::Module:
        if (auto module = Module())
            return {module->NameKey(), true};
        break;
    case BaseDataType::CustomWithPrefix:
        // With prefix "M1_L2" and key "intro" this gives "M1_L2_intro".
        return {data.Prefix() + "_" + data.NavigationTitleKey, false};
    case BaseDataType::Custom:
        return {data.NavigationTitleKey, false};
    case BaseDataType::Default:
        return {data.Prefix() + "_title", false};
    }
    // Also reached by a number outside the enumeration.
    return {std::string(), false};
}

void LevelWithNavigationTitle::SetNavitationTitle(const LevelDataWithNavigationTitle& data, LevelState& levelState) const
{
    auto [key, isUppercase] = NavigationTitle(data);
    levelState.SetNavigationTitleKey(key, isUppercase);
}

} // namespace Sprout
