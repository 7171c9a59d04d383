/*
 * Builds programme trees from the top down. A template comes from authored data and a cycle mask;
 * a student's programme then follows the themes of that template, each paired with a progress
 * record. A theme dropped from the template is therefore missing from the student's programme too,
 * and no record is looked up or made for it here.
 */
#include "app/Plugins/Programmes/Scripts/ProgrammeFactory.h"

#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgressRecords.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/Programmes/Scripts/ThemeFactory.h"

namespace Sprout {

std::shared_ptr<Programme> ProgrammeFactory::Create(const std::shared_ptr<ProgrammeData>& data, int cycleMask)
{
    auto programme = std::make_shared<Programme>();
    programme->Data = data;
    for (const std::shared_ptr<ThemeData>& themeData : data->ThemesData) {
        auto theme = ThemeFactory::Create(themeData, programme, cycleMask);
        // The teacher guides (mask 0) list every theme, even one without modules.
        if (cycleMask == 0 || !theme->Modules.empty())
            programme->Themes.push_back(std::move(theme));
    }
    return programme;
}

std::shared_ptr<Programme> ProgrammeFactory::Create(const Programme& programmeTemplate,
                                                    const std::shared_ptr<CloudProgrammeData>& record,
                                                    const std::shared_ptr<Student>& student)
{
    auto programme = std::make_shared<Programme>();
    programme->Data = programmeTemplate.Data;
    programme->SetStudent(student);
    // Programmes land in the student's list in the order of the calls, so the caller's order of
    // templates becomes the student's.
    student->Programmes.push_back(programme);
    for (const std::shared_ptr<Theme>& themeTemplate : programmeTemplate.Themes) {
        // Themes are matched by ID, not by position, so the order of the loaded records does not
        // matter. The programme's record becomes the parent of one that has to be made.
        auto themeRecord = ProgressRecords::FindOrCreate(record->CloudThemesData, themeTemplate->Data->ID(), record);
        ThemeFactory::Create(*themeTemplate, themeRecord, programme);
    }
    return programme;
}

} // namespace Sprout
