/*
 * Turns the stored name-to-index map of a student's document into a choices object bound to the
 * boy's or the girl's definition. The object is made first because each stored index is checked
 * against the definition it is bound to. Each slot is then looked up by its key, checked and
 * written straight into the index array.
 */
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"

#include <map>
#include <string>

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Log.h"

namespace Sprout::Avatar {

std::shared_ptr<AvatarChoices> AvatarChoicesFactory::Create(const DatabaseConverter& converter, bool isBoy)
{
    const std::map<std::string, int> stored = converter.GetDictionaryInt(Constants::AvatarChoices::AVATAR_CHOICES);
    auto choices = std::make_shared<AvatarChoices>(isBoy ? BoyAvatar : GirldAvatar);
    if (!choices->ChildAvatar())
        Engine::Log::Error(std::string("No avatar definition for ") + (isBoy ? "boys" : "girls") + " was set up; the avatar shows nothing");
    for (std::size_t slot = 0; slot < AvatarChoices::SlotCount; ++slot) {
        const char* key = AvatarChoices::Key(static_cast<AvatarChoices::Slot>(slot));
        const auto entry = stored.find(key);
        // A slot without a stored entry gets -1, the same value as an index that fails the check
        // below, so both show the default.
        int index = entry == stored.end() ? -1 : entry->second;
        // Without a definition nothing is drawn, and the stored choices are kept as they are.
        if (index != -1 && choices->ChildAvatar() && !choices->IsInList(static_cast<AvatarChoices::Slot>(slot), index)) {
            Engine::Log::Warning("Avatar choice \"" + std::string(key) + "\" = " + std::to_string(index) +
                                 " is not in the " + (isBoy ? "boys'" : "girls'") + " list; the default is shown");
            index = -1;
        }
        choices->_indices[slot] = index;
    }
    return choices;
}

} // namespace Sprout::Avatar
