/*
 * Loads one programme from a content file, all or nothing. Load opens the file, Read builds the
 * whole tree, and Accept is asked last, since refusals can arise at any depth of the reading. A
 * file that cannot be opened gives null at once.
 */
#include "app/Plugins/Programmes/Scripts/ProgrammeDataReader.h"

#include "app/Plugins/Programmes/Scripts/BasicDataReader.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ThemeDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

std::shared_ptr<ProgrammeData> ProgrammeDataReader::Load(const std::string& file)
{
    std::optional<ContentFields> fields = ContentFields::Open(file);
    if (!fields)
        return nullptr;
    auto programme = Read(*fields);
    return fields->Accept() ? programme : nullptr;
}

std::shared_ptr<ProgrammeData> ProgrammeDataReader::Read(ContentFields& fields)
{
    auto programme = std::make_shared<ProgrammeData>();
    BasicDataReader::Read(fields, *programme);
    programme->_prefix = fields.OptionalString("_prefix");
    std::vector<int> numbers;
    for (ContentFields& themeFields : fields.List("ThemesData", true)) {
        programme->ThemesData.push_back(ThemeDataReader::Read(themeFields));
        numbers.push_back(programme->ThemesData.back()->Number);
    }
    // Checked once the list is complete, because repeats show only across it: themes 1, 2, 2 are
    // refused.
    fields.RefuseDuplicateNumbers("ThemesData", numbers);
    return programme;
}

} // namespace Sprout
