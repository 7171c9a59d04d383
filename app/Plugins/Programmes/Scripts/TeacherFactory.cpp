/*
 * Turns a teacher record into a live teacher: the plain fields come through a converter with a
 * fallback for each, then every classroom record goes to the classroom factory together with the
 * new teacher.
 */
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"

#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Text.h"

namespace Sprout {

std::shared_ptr<Teacher> TeacherFactory::Create(const std::shared_ptr<CloudTeacherData>& record)
{
    using Fields = Constants::Database;
    const DatabaseConverter converter(*record);
    auto teacher = std::make_shared<Teacher>();
    teacher->ID = record->ID;
    teacher->CloudRecord = record;
    teacher->IsFirstTime = converter.GetBool(Fields::IS_FIRST_TIME, false);
    teacher->Name = converter.GetString(Fields::NAME, "");
    teacher->Email = Engine::Text::ToLower(converter.GetString(Fields::EMAIL, ""));
    // Comes last, so that each classroom is built for a teacher whose id, record and names are
    // already set.
    for (const std::shared_ptr<CloudClassroomData>& classroomRecord : record->CloudClassroomsData)
        ClassroomFactory::Create(classroomRecord, teacher);
    return teacher;
}

} // namespace Sprout
