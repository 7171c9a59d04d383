/*
 * Addresses a classroom by its ID in a top-level collection, without looking at CloudParentData.
 */
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudClassroomData::CloudReference() const
{
    return TopLevelReference(Constants::Database::CLASSROOMS_REF);
}

} // namespace Sprout
