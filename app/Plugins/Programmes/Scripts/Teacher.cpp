/*
 * Changes a teacher's name and email in memory and saves them, and writes the codes of the
 * teacher's classrooms.
 */
#include "app/Plugins/Programmes/Scripts/Teacher.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Text.h"

namespace Sprout {

void Teacher::SetNewName(const std::string& value)
{
    Name = value;
    CloudSaver::SaveToTeacherDocument(*this, Constants::Database::NAME, value);
}

void Teacher::SetNewEmail(const std::string& value)
{
    // Memory and document both get the lower-cased form, so they agree.
    Email = Engine::Text::ToLower(value);
    CloudSaver::SaveToTeacherDocument(*this, Constants::Database::EMAIL, Email);
}

void Teacher::SaveClassroomsToDatabase() const
{
    std::vector<std::string> codes;
    for (const std::shared_ptr<Classroom>& classroom : Classrooms)
        codes.push_back(classroom->ID);
    // Sorting a local copy makes the saved list independent of the order of Classrooms, which
    // itself stays unchanged.
    std::sort(codes.begin(), codes.end());
    CloudSaver::SaveToTeacherDocument(*this, Constants::Database::CLASSROOMS_IDS,
                                      Cloud::Array(codes.begin(), codes.end()));
}

} // namespace Sprout
