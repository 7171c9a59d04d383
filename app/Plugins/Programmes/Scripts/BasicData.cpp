/*
 * Works out a catalogue item's display values on request: the padded number, the title text and
 * the icon for the player's language.
 */
#include "app/Plugins/Programmes/Scripts/BasicData.h"

#include "app/Plugins/Localization/Scripts/Localization.h"

namespace Sprout {

std::string BasicData::Formatted(int number)
{
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

std::string BasicData::GenericName() const { return Localization::GetString(_prefix + "_title"); }

std::shared_ptr<Engine::Sprite> BasicData::Icon() const
{
    if (!IsIconLocalized)
        return IconNotLocalized;
    const int language = Localization::PlayerLanguage();
    // The first entry wins when a language is listed twice.
    for (const SpriteLocalized& icon : IconsLocalized)
        if (icon.Language == language)
            return icon.Sprite;
    return nullptr;
}

} // namespace Sprout
