/*
 * Builds a module record's document reference as a child in the modules collection.
 */
#include "app/Plugins/Database/Scripts/CloudModuleData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudModuleData::CloudReference() const
{
    return ChildReference(Constants::Database::MODULES_REF);
}

} // namespace Sprout
