/*
 * Turns a loaded classroom record into a live classroom with its students. The level is set before
 * the students are built, because StudentFactory asks the classroom for its cycle mask to choose
 * their programmes.
 */
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Scripts/Constants.h"

namespace Sprout {

std::shared_ptr<Classroom> ClassroomFactory::Create(const std::shared_ptr<CloudClassroomData>& record,
                                                    const std::shared_ptr<Teacher>& teacher)
{
    using Fields = Constants::Database;
    const DatabaseConverter converter(*record);
    auto classroom = std::make_shared<Classroom>();
    classroom->ID = record->ID;
    classroom->CloudRecord = record;
    classroom->Name = converter.GetString(Fields::NAME, "");
    classroom->Level = converter.GetString(Fields::LEVEL, "");
    classroom->SetTeacher(teacher);
    // The classroom points back to the teacher only weakly, so this list creates no ownership
    // cycle between the two.
    teacher->Classrooms.push_back(classroom);
    for (const std::shared_ptr<CloudStudentData>& studentRecord : record->CloudStudentsData)
        StudentFactory::Create(studentRecord, classroom);
    return classroom;
}

} // namespace Sprout
