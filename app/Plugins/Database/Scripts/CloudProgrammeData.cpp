/*
 * Builds a programme record's document reference as a child in the programmes collection.
 */
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudProgrammeData::CloudReference() const
{
    return ChildReference(Constants::Database::PROGRAMMES_REF);
}

} // namespace Sprout
