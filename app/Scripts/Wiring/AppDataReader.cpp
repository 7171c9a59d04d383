/*
 * Builds the application data from one content file and the language, programme and avatar files
 * it names. Load goes through the fields in turn and notes problems on the shared ContentFields
 * without stopping, so one run can report several of them. Only Accept, at the very end, decides
 * between the filled object and null, which is why entries that were refused may sit half-filled
 * in the object until then.
 */
#include "app/Scripts/Wiring/AppDataReader.h"

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeDataReader.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

namespace {

// The prefix the programme will be given at start-up.
std::string PrefixOf(ProgrammeData& programme)
{
    // Must run before Prefix() is read. It works on the programme itself, which keeps this prefix
    // when it moves into the application data.
    programme.UpdatePrefix("");
    return programme.Prefix();
}

void ReadProgrammes(ContentFields& fields, AppData& appData)
{
    const std::vector<std::string> files = fields.OptionalStrings("_programmes");
    std::vector<int> numbers;
    std::vector<std::string> prefixes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string field = "_programmes[" + std::to_string(i) + "]";
        auto programme = ProgrammeDataReader::Load(files[i]);
        if (!programme) {
            fields.Refuse(field, "the programme file " + files[i] + " is refused");
            continue;
        }
        const std::string prefix = PrefixOf(*programme);
        // Either prefix may hold the other, so both directions are tested: "AB" after "ABC" is
        // caught by the second test, "ABC" after "AB" by the first. Equal prefixes clash too, and
        // an empty one clashes with every other.
        for (std::size_t j = 0; j < prefixes.size(); ++j)
            if (prefix.find(prefixes[j]) != std::string::npos || prefixes[j].find(prefix) != std::string::npos)
                fields.Refuse(field, "the prefix \"" + prefix + "\" of " + files[i] + " and the prefix \"" +
                                         prefixes[j] + "\" of " + files[j] + " contain one another");
        numbers.push_back(programme->Number);
        prefixes.push_back(prefix);
        appData._programmes.push_back(std::move(programme));
    }
    fields.RefuseDuplicateNumbers("_programmes", numbers);
}

std::shared_ptr<const Avatar::ChildAvatar> ReadAvatar(ContentFields& fields, const char* field)
{
    // Optional: without a definition the students' avatars draw nothing.
    const std::string file = fields.OptionalString(field);
    if (file.empty())
        return nullptr;
    // A file that is named but does not load is a refusal, unlike an absent name, which gives a
    // null without complaint.
    auto avatar = Avatar::ChildAvatarReader::Load(file);
    if (!avatar)
        fields.Refuse(field, "the avatar definition " + file + " is refused");
    return avatar;
}

} // namespace

std::shared_ptr<AppData> AppDataReader::Load(const std::string& file)
{
    std::optional<ContentFields> fields = ContentFields::Open(file);
    if (!fields)
        return nullptr;
    auto appData = std::make_shared<AppData>();

    const std::vector<std::string> languages = fields->OptionalStrings("_localizationTextAssets");
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (std::optional<LocalizationData> language = LocalizationDataReader::Load(languages[i]))
            appData->_localizationTextAssets.push_back(std::move(*language));
        else
            fields->Refuse("_localizationTextAssets[" + std::to_string(i) + "]",
                           "the language file " + languages[i] + " cannot be read");
    }
    ReadProgrammes(*fields, *appData);

    if (std::optional<ContentFields> guides = fields->OptionalObject("_teacherDashboardGuideOverview")) {
        GuideOverviewData& overview = appData->_teacherDashboardGuideOverview;
        overview.ResourceUrl = guides->OptionalStrings("ResourceUrl");
        overview.ResourceName = guides->OptionalStrings("ResourceName");
        if (overview.ResourceUrl.size() != overview.ResourceName.size())
            guides->Refuse("ResourceName", "needs one caption key for each address of \"ResourceUrl\"");
    }

    // "School" needs no assignment, as the member keeps the value AppData starts with. An empty
    // text gets no message here, because a required field is RequiredString's to report.
    const std::string edition = fields->RequiredString("_appType");
    if (edition == "Teen")
        appData->_appType = AppType::Teen;
    else if (edition != "School" && !edition.empty())
        fields->Refuse("_appType", "must be \"School\" or \"Teen\"");

    appData->_boyAvatar = ReadAvatar(*fields, "_boyAvatar");
    appData->_girlAvatar = ReadAvatar(*fields, "_girlAvatar");

    // Tells a failed conversion apart from a real colour, since FromHex returns a colour either
    // way.
    bool colourRead = false;
    const std::string colour = fields->RequiredString("_backgroundColor");
    appData->_backgroundColor = Engine::Color::FromHex(colour, &colourRead);
    if (!colourRead && !colour.empty())
        fields->Refuse("_backgroundColor", "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");

    return fields->Accept() ? appData : nullptr;
}

} // namespace Sprout
