/*
 * Gives a theme its way up to the student and its localized title, and trims its modules to the
 * classroom's cycle.
 */
#include "app/Plugins/Programmes/Scripts/Theme.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"

namespace Sprout {

std::shared_ptr<Sprout::Student> Theme::Student() const
{
    // The link up is weak: once the programme is gone, the theme has no student either.
    auto programme = Programme();
    return programme ? programme->Student() : nullptr;
}

std::string Theme::NameKey() const { return Data->Prefix() + "_title"; }

std::string Theme::Name() const { return Localization::GetString(NameKey()); }

void Theme::FilterModules()
{
    // The index moves on only past a kept module, as erasing shifts the next one into the same
    // slot. Of A, B and C with B left empty, C ends up numbered 2.
    for (std::size_t index = 0; index < Modules.size();) {
        Modules[index]->FilterLevelByCycle();
        if (Modules[index]->Levels.empty()) {
            Modules.erase(Modules.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        Modules[index]->FilteredModuleNo = static_cast<int>(index) + 1;
        ++index;
    }
    if (!Modules.empty())
        Modules.front()->Unlock();
}

} // namespace Sprout
