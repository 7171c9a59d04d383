/*
 * Finds an application-data record by its ID in a collection at the top level.
 */
#include "app/Plugins/Database/Scripts/CloudAppData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudAppData::CloudReference() const
{
    return TopLevelReference(Constants::Database::APP_DATA_REF);
}

} // namespace Sprout
