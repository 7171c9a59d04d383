#include "app/Plugins/Levels/Level.h"

#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"

namespace Sprout {

std::shared_ptr<Sprout::Theme> Level::Theme() const
{
    auto module = Module();
    return module ? module->Theme() : nullptr;
}

std::shared_ptr<Sprout::Programme> Level::Programme() const
{
    auto theme = Theme();
    return theme ? theme->Programme() : nullptr;
}

std::shared_ptr<Sprout::Student> Level::Student() const
{
    auto programme = Programme();
    return programme ? programme->Student() : nullptr;
}

} // namespace Sprout
