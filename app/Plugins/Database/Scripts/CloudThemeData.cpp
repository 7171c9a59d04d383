/*
 * Builds a theme record's document reference as a child in the themes collection.
 */
#include "app/Plugins/Database/Scripts/CloudThemeData.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

Cloud::DocumentReference CloudThemeData::CloudReference() const
{
    return ChildReference(Constants::Database::THEMES_REF);
}

} // namespace Sprout
