/*
 * Builds a teacher record's document reference at top level, in the teachers collection.
 */
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudTeacherData::CloudReference() const
{
    return TopLevelReference(Constants::Database::TEACHERS_REF);
}

} // namespace Sprout
