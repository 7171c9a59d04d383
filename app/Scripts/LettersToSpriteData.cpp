/*
 * Scans the table in order and compares key names exactly, so "a" does not match "A".
 */
#include "app/Scripts/LettersToSpriteData.h"

namespace Sprout {

std::shared_ptr<Engine::Sprite> LettersToSpriteData::GetSprite(const std::string& letter) const
{
    for (const LetterToSprite& entry : List) {
        if (Engine::KeyName(entry.KeyCode) == letter)
            return entry.Sprite;
    }
    return Fallback;
}

} // namespace Sprout
