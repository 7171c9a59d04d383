/*
 * Picks the recording for the player's language and makes the playable level from this data. The
 * language is asked for at each call, so a change takes effect at the next load.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelData.h"

#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Platform/Device.h"

namespace Sprout::Levels::MeditationLevelSpace {

const Engine::AssetReference& MeditationLevelData::GetAudioClipReference() const
{
    return Sprout::Localization::PlayerLanguage() == Engine::SystemLanguage::French ? _audioClipReferenceFR : _audioClipReferenceEN;
}

std::shared_ptr<Sprout::Level> MeditationLevelData::GetLevel()
{
    auto level = std::make_shared<MeditationLevel>();
    // The level shares ownership of this data, which must itself be held by a shared_ptr:
    // shared_from_this throws otherwise.
    level->Data = std::static_pointer_cast<MeditationLevelData>(shared_from_this());
    return level;
}

} // namespace Sprout::Levels::MeditationLevelSpace
