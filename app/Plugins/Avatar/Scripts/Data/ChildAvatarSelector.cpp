/*
 * Picks one of the two definitions by gender; the result is null until that one is set.
 */
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarSelector.h"

namespace Sprout::Avatar {

const std::shared_ptr<const ChildAvatar>& ChildAvatarSelector::GetAvatar(bool isBoy) const
{
    return isBoy ? _boyAvatar : _girlAvatar;
}

} // namespace Sprout::Avatar
