/*
 * Turns one authored level's fields into typed level data. Read looks the "Type" name up in a
 * table of reader functions, lets the function found there build the data, and then fills in the
 * two fields common to every level itself. NotPlayableYet has the same signature as the table's
 * functions, so a type's reader can hand over to it. ReadNavigationTitle is a helper for readers
 * whose data derives from LevelDataWithNavigationTitle. Problems are reported through
 * ContentFields, and Read returns null when no level was made.
 */
#include "app/Plugins/Levels/LevelDataReader.h"

#include <functional>
#include <map>
#include <string>

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelDataReader.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelDataReader.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelDataReader.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelDataReader.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelDataReader.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelDataReader.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelDataReader.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelDataReader.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelDataReader.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelDataReader.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelDataReader.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelDataReader.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelDataReader.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelDataReader.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelDataReader.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelDataReader.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelDataReader.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelDataReader.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelDataReader.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelDataReader.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelDataReader.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelDataReader.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelDataReader.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelDataReader.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

namespace {

using TypeReader = std::function<std::shared_ptr<LevelData>(ContentFields&)>;

// Every level type the catalogue may use, by the name its files give it.
const std::map<std::string, TypeReader>& TypeReaders()
{
    // The table is built on the first call and shared by later ones. Names match exactly, so
    // "Quiz" is found and "quiz" is not. A new level type needs an entry here, with a function
    // whose result converts to a shared pointer to LevelData.
    static const std::map<std::string, TypeReader> readers{
        {"Activity", &Levels::ActivityLevelSpace::ActivityLevelDataReader::Read},
        {"Carousel", &Levels::CarouselLevelSpace::CarouselLevelDataReader::Read},
        {"Challenge", &Levels::ChallengeLevelSpace::ChallengeLevelDataReader::Read},
        {"ClickImage", &Levels::ClickImageLevelSpace::ClickImageLevelDataReader::Read},
        {"Crossword", &Levels::CrosswordLevelSpace::CrosswordLevelDataReader::Read},
        {"DragAndDrop", &Levels::DragAndDropLevelSpace::DragAndDropLevelDataReader::Read},
        {"End", &Levels::EndLevelSpace::EndLevelDataReader::Read},
        {"FindSet", &Levels::FindSetLevelSpace::FindSetLevelDataReader::Read},
        {"Identification", &Levels::IdentificationLevelSpace::IdentificationLevelDataReader::Read},
        {"ImageMatching", &Levels::ImageMatchingLevelSpace::ImageMatchingLevelDataReader::Read},
        {"Maze", &Levels::MazeLevelSpace::MazeLevelDataReader::Read},
        {"Meditation", &Levels::MeditationLevelSpace::MeditationLevelDataReader::Read},
        {"Memory", &Levels::MemoryLevelSpace::MemoryLevelDataReader::Read},
        {"MultipleChoices", &Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelDataReader::Read},
        {"Preview", &Levels::PreviewLevelSpace::PreviewLevelDataReader::Read},
        {"Questionnaire", &Levels::QuestionnaireLevelSpace::QuestionnaireLevelDataReader::Read},
        {"Quiz", &Levels::QuizLevelSpace::QuizLevelDataReader::Read},
        {"Reconstitution", &Levels::ReconstitutionLevelSpace::ReconstitutionLevelDataReader::Read},
        {"Sort", &Levels::SortLevelSpace::SortLevelDataReader::Read},
        {"Swipe", &Levels::SwipeLevelSpace::SwipeLevelDataReader::Read},
        {"TakePicture", &Levels::TakePictureLevelSpace::TakePictureLevelDataReader::Read},
        {"Train", &Levels::TrainLevelSpace::TrainLevelDataReader::Read},
        {"Video", &Levels::VideoLevelSpace::VideoLevelDataReader::Read},
        {"Vote", &Levels::VoteLevelSpace::VoteLevelDataReader::Read},
        {"YN", &Levels::YNLevelSpace::YNLevelDataReader::Read},
    };
    return readers;
}

} // namespace

void LevelDataReader::ReadNavigationTitle(ContentFields& fields, LevelDataWithNavigationTitle& data)
{
    // The source is authored as a plain number, so renumbering BaseDataType would change the
    // meaning of existing content.
    const int source = fields.OptionalInt("NavigationTitle", static_cast<int>(BaseDataType::Default));
    // Just the two ends are compared, so Programme and Default must stay the lowest and highest
    // enumerators; one added outside them would be refused.
    if (source < static_cast<int>(BaseDataType::Programme) || source > static_cast<int>(BaseDataType::Default))
        fields.Refuse("NavigationTitle", "no title source " + std::to_string(source));
    data.NavigationTitle = static_cast<BaseDataType>(source);
    data.NavigationTitleKey = fields.OptionalString("NavigationTitleKey");
}

std::shared_ptr<LevelData> LevelDataReader::NotPlayableYet(ContentFields& fields)
{
    // The type is read again here to name it in the refusal; the null result makes Read stop
    // before the common fields.
    fields.Refuse("Type", "the " + fields.RequiredString("Type") + " level cannot be played in this version yet");
    return nullptr;
}

std::shared_ptr<LevelData> LevelDataReader::Read(ContentFields& fields)
{
    const std::string type = fields.RequiredString("Type");
    auto reader = TypeReaders().find(type);
    if (reader == TypeReaders().end()) {
        // An empty name is not reported from here, yet it still gives no level.
        if (!type.empty())
            fields.Refuse("Type", "unknown level type \"" + type + "\"");
        return nullptr;
    }
    std::shared_ptr<LevelData> level = reader->second(fields);
    // A type's reader may return null, and then Number and CycleMask are not read.
    if (!level)
        return nullptr;
    // Set after the type's reader has run, so that reader cannot count on this value. UpdatePrefix
    // uses Number, so a prefix built earlier would carry the number the data had before this line.
    level->Number = fields.RequiredInt("Number");
    // A sum of cycle bits: 12 is 4 + 8, cycles 2 and 3. The value is stored as read, without a
    // range check.
    level->CycleMask = fields.RequiredInt("CycleMask");
    return level;
}

} // namespace Sprout
