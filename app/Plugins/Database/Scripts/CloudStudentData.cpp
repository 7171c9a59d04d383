/*
 * Builds a student record's document reference as a child in the students collection.
 */
#include "app/Plugins/Database/Scripts/CloudStudentData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudStudentData::CloudReference() const
{
    return ChildReference(Constants::Database::STUDENTS_REF);
}

} // namespace Sprout
