#pragma once

#include <memory>

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"

namespace Sprout::Avatar {

// The boy's and the girl's avatar definitions side by side, for a screen that picks one by gender.
class ChildAvatarSelector {
public:
    // Set by the template:
    std::shared_ptr<const ChildAvatar> _boyAvatar;
    std::shared_ptr<const ChildAvatar> _girlAvatar;

    const std::shared_ptr<const ChildAvatar>& GetAvatar(bool isBoy) const;
};

} // namespace Sprout::Avatar
