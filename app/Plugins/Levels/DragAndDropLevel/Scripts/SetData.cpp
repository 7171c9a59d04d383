/*
 * Chooses which picture references a set uses: its own pair, or, when the pictures are localised,
 * those of the entry for the player's language. Both getters look the language up afresh at each
 * call.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/SetData.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

const LocalizedOptionSprites* SetData::Localized() const
{
    const int language = Sprout::Localization::PlayerLanguage();
    // The first entry with the language wins, so a later duplicate is never reached.
    for (const LocalizedOptionSprites& entry : _localizations) {
        if (entry._language == language)
            return &entry;
    }
    Engine::Log::Error("Sprite missing");
    return nullptr;
}

Engine::AssetReference SetData::QuestionSpriteReference() const
{
    if (!_areSpritesLocalized)
        return _questionSprite;
    const LocalizedOptionSprites* entry = Localized();
    return entry ? entry->_questionSprite : Engine::AssetReference();
}

Engine::AssetReference SetData::AnswerSpriteReference() const
{
    if (!_areSpritesLocalized)
        return _answerSprite;
    const LocalizedOptionSprites* entry = Localized();
    return entry ? entry->_answerSprite : Engine::AssetReference();
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
