/*
 * Finds a programme's teacher and its localised title. The teacher is reached through the student,
 * so a template gives null, as does a student without a classroom.
 */
#include "app/Plugins/Programmes/Scripts/Programme.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"

namespace Sprout {

std::shared_ptr<Sprout::Teacher> Programme::Teacher() const
{
    auto student = Student();
    return student ? student->Teacher() : nullptr;
}

std::string Programme::NameKey() const { return Data->Prefix() + "_title"; }

std::string Programme::Name() const { return Localization::GetString(NameKey()); }

} // namespace Sprout
