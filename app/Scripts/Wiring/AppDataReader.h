#pragma once

#include <memory>
#include <string>

namespace Sprout {

class AppData;

// Reads the application data from content JSON:
//   { "_localizationTextAssets": [ "Localization/English.json", ... ],
//     "_programmes": [ "Catalogue/Feelings.json", ... ],
//     "_teacherDashboardGuideOverview": { "ResourceUrl": [ ... ], "ResourceName": [ ... ] },
//     "_appType": "School", "_boyAvatar": "Avatar/BoyAvatar.json",
//     "_girlAvatar": "Avatar/GirlAvatar.json", "_backgroundColor": "#F7F2E8" }
// Each programme file is read by ProgrammeDataReader, each avatar definition by ChildAvatarReader. Programmes must differ in number, and no
// programme prefix may contain another: the enabled programmes are found by a substring test.
class AppDataReader {
public:
    // Null, with every refusal logged, when anything in it or in its programme files is refused.
    static std::shared_ptr<AppData> Load(const std::string& file);
};

} // namespace Sprout
