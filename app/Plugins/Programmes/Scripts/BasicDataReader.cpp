/*
 * Fills a catalogue item's number and icons from its authored content.
 */
#include "app/Plugins/Programmes/Scripts/BasicDataReader.h"

#include "app/Plugins/Programmes/Scripts/BasicData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

void BasicDataReader::Read(ContentFields& fields, BasicData& data)
{
    data.Number = fields.RequiredInt("Number");
    data.IsIconLocalized = fields.OptionalBool("IsIconLocalized", false);
    data.IconNotLocalized = fields.OptionalPicture("IconNotLocalized");
    // Entries are appended, so reading twice into the same item would list its localised icons
    // twice.
    for (ContentFields& icon : fields.List("IconsLocalized", false))
        data.IconsLocalized.push_back({icon.RequiredInt("Language"), icon.OptionalPicture("Sprite")});
}

} // namespace Sprout
