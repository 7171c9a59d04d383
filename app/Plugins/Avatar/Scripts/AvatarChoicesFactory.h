#pragma once

#include <memory>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"

namespace Sprout {
class DatabaseConverter;
}

namespace Sprout::Avatar {

class ChildAvatar;

// Builds a student's avatar choices from their document, bound to the definition of their gender.
class AvatarChoicesFactory {
public:
    // The boy's and the girl's definitions, set once at start-up before any student is built.
    static inline std::shared_ptr<const Avatar::ChildAvatar> BoyAvatar;
    static inline std::shared_ptr<const Avatar::ChildAvatar> GirldAvatar;

    // Reads "avatar_choices" (absent: every index -1). Keys beyond the twenty are ignored; an index
    // outside its list in the bound definition (stored against a longer list) reads as -1, logged.
    static std::shared_ptr<AvatarChoices> Create(const DatabaseConverter& converter, bool isBoy);
};

} // namespace Sprout::Avatar
