#pragma once

namespace Sprout {

class BasicData;
class ContentFields;

// Reads what every authored catalogue item has: "Number" (required) and its icons,
//   "IsIconLocalized": false, "IconNotLocalized": "Pictures/Catalogue/feelings.svg",
//   "IconsLocalized": [ { "Language": 14, "Sprite": "Pictures/Catalogue/feelings_fr.svg" } ]
class BasicDataReader {
public:
    static void Read(ContentFields& fields, BasicData& data);
};

} // namespace Sprout
