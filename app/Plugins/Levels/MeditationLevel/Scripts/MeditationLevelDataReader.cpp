/*
 * Turns the catalogue's fields into a MeditationLevelData. Faults are gathered as refusals in the
 * fields, and the data is returned all the same, so the caller has to look at the refusals.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelDataReader.h"

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::MeditationLevelSpace {

std::shared_ptr<Sprout::LevelData> MeditationLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<MeditationLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    // Each language's child hears their own recording: one missing would leave them nothing.
    auto recording = [&fields](const char* field) {
        // The count before reading shows whether the read itself refused the field. An invalid
        // reference with no new refusal gets one here, so the same fault is not reported twice.
        const std::size_t refusals = fields.Refusals().size();
        Engine::AssetReference reference = fields.OptionalAssetReference(field);
        if (!reference.IsValid() && fields.Refusals().size() == refusals)
            fields.Refuse(field, "names no recording");
        return reference;
    };
    data->_audioClipReferenceEN = recording("_audioClipReferenceEN");
    data->_audioClipReferenceFR = recording("_audioClipReferenceFR");
    data->_levelIcon = fields.OptionalPicture("_levelIcon");
    // The default of -1 stands for no loop. A value of 0 loops the whole recording, 12.5 loops
    // from there, and -3 is refused.
    const float loopStart = fields.OptionalFloat("_loopStart", -1);
    if (loopStart >= 0)
        data->_loopStart = loopStart;
    else if (loopStart != -1)
        fields.Refuse("_loopStart", "a loop cannot begin before the recording");
    return data;
}

} // namespace Sprout::Levels::MeditationLevelSpace
