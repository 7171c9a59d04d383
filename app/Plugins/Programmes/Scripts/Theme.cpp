#include "app/Plugins/Programmes/Scripts/Theme.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"

namespace Sprout {

std::shared_ptr<Sprout::Student> Theme::Student() const
{
    auto programme = Programme();
    return programme ? programme->Student() : nullptr;
}

std::string Theme::NameKey() const { return Data->Prefix() + "_title"; }

std::string Theme::Name() const { return Localization::GetString(NameKey()); }

} // namespace Sprout
