/*
 * Reports module choices and the way back from a module's overview. For a choice, it splits the
 * module's prefix into ids, looks up the programme's name by the first id, and sends the values
 * both as console text and as properties.
 */
#include "app/Plugins/Analytics/Scripts/Content/SkillsStateEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/GameGenericData.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void SkillsStateEvents::ModuleOverviewBackSelected() const
{
    Send("Module overview back selected", Tags::SkillsState::MODULE_OVERVIEW_BACK);
}

void SkillsStateEvents::ModuleSelected(const ModuleData& moduleData) const
{
    std::vector<std::string> parts;
    const std::string& prefix = moduleData.Prefix();
    // Cuts at each underscore: "a_b_c" gives "a", "b" and "c". The last piece runs to the end of
    // the text, and an empty prefix still gives one empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t cut = prefix.find('_', start);
        parts.push_back(prefix.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    // Pads short prefixes so that parts[1] and parts[2] exist: "a" becomes "a", "", "". Pieces
    // after the third are kept but not sent.
    parts.resize(std::max<std::size_t>(parts.size(), 3));
    const auto programme = GameGenericData::GetProgramData(parts[0]);
    // An unknown programme sends an empty name instead of stopping the event.
    const std::string name = programme ? programme->GenericName() : std::string();
    Send("Module selected with\nprogramme_id = " + parts[0] + "\nprogramme_name = " + name + "\ntheme_id = " + parts[1] +
             "\nmodule_id = " + parts[2] + "\n",
         Tags::SkillsState::MODULE_SELECTION,
         {{Tags::EventProperty::PROGRAMME_ID, parts[0]},
          {Tags::EventProperty::PROGRAMME_NAME, name},
          {Tags::EventProperty::THEME_ID, parts[1]},
          {Tags::EventProperty::MODULE_ID, parts[2]}});
}

} // namespace Sprout::AnalyticsPlugin::Content
