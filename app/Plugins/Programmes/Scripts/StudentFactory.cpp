/*
 * Builds a student from a record, with one programme for each template of the classroom's cycle.
 * The student's own fields are read first, then the student joins the classroom, and the
 * programmes follow, each with a progress record found or made. The classroom must already have
 * its level, because the cycle mask can depend on it.
 */
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeFactory.h"
#include "app/Plugins/Programmes/Scripts/ProgressRecords.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/GameGenericData.h"

namespace Sprout {

using Fields = Constants::Database;

std::shared_ptr<Student> StudentFactory::Create(const std::shared_ptr<CloudStudentData>& record,
                                                const std::shared_ptr<Classroom>& classroom)
{
    auto student = std::make_shared<Student>();
    student->ID = record->ID;
    student->SetClassroom(classroom);
    UpdateCloudData(*student, DatabaseConverter(*record));
    classroom->Students.push_back(student);

    for (const std::shared_ptr<Programme>& programme : GameGenericData::FilteredProgramData(classroom->GetCycleMask())) {
        // A programme missing from the student's record gets a new one under it, so a template
        // added to the cycle reaches existing students at their next build.
        auto programmeRecord = ProgressRecords::FindOrCreate(record->CloudProgrammesData, programme->Data->ID(), record);
        ProgrammeFactory::Create(*programme, programmeRecord, student);
    }
    return student;
}

void StudentFactory::UpdateCloudData(Student& student, const DatabaseConverter& converter)
{
    student.Name = converter.GetString(Fields::NAME, "");
    student.Surname = converter.GetString(Fields::SURNAME, "");
    student.Points = converter.GetInt(Fields::POINTS, 0);
    const std::string gender = converter.GetString(Fields::GRAMMATICAL_GENDER, "");
    // A text that matches neither constant leaves the gender as it was: Masculine on a new
    // student, the earlier value on a repeated update.
    if (gender == Fields::MASCULINE)
        student.Gender = Gender::Masculine;
    else if (gender == Fields::FEMININE)
        student.Gender = Gender::Feminine;
    student.IsAvatarCreated = converter.GetBool(Constants::AvatarChoices::IS_AVATAR_CREATED, false);
    // Has to come after the gender is read, because IsBoy is passed to the avatar factory.
    student.AvatarChoices = Avatar::AvatarChoicesFactory::Create(converter, student.IsBoy());
}

} // namespace Sprout
