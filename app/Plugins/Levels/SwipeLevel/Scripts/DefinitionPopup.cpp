/*
 * Chains a single popup request, with the localized "definition" as its title, the given text
 * below and a back button; Request at the end sends it.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/DefinitionPopup.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"

namespace Sprout::Levels::SwipeLevelSpace {

void DefinitionPopup::Show(const std::string& text)
{
    A::Popup()->WithTitle(Sprout::Localization::GetString("definition")).WithDescription(text).WithBackButton().Request();
}

} // namespace Sprout::Levels::SwipeLevelSpace
