/*
 * Builds an authored theme from its content fields: the common ones first, then the modules, each
 * through its own reader, and last the teacher documents. Problems in the content are reported
 * through the fields object.
 */
#include "app/Plugins/Programmes/Scripts/ThemeDataReader.h"

#include "app/Plugins/Programmes/Scripts/BasicDataReader.h"
#include "app/Plugins/Programmes/Scripts/ModuleDataReader.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout {

std::shared_ptr<ThemeData> ThemeDataReader::Read(ContentFields& fields)
{
    auto theme = std::make_shared<ThemeData>();
    BasicDataReader::Read(fields, *theme);
    std::vector<int> numbers;
    for (ContentFields& moduleFields : fields.List("ModulesData", true)) {
        theme->ModulesData.push_back(ModuleDataReader::Read(moduleFields));
        // Kept in step with the modules, so that two modules with one number can be refused after
        // the loop.
        numbers.push_back(theme->ModulesData.back()->Number);
    }
    fields.RefuseDuplicateNumbers("ModulesData", numbers);
    theme->PdfUrl = fields.OptionalStrings("PdfUrl");
    theme->PdfName = fields.OptionalStrings("PdfName");
    // Addresses and captions are matched by position, so lists of 3 and 2 entries are refused,
    // while two empty ones pass.
    if (theme->PdfUrl.size() != theme->PdfName.size())
        fields.Refuse("PdfName", "needs one caption for each address of \"PdfUrl\"");
    theme->hasCustomPdfThemeName = fields.OptionalBool("hasCustomPdfThemeName", false);
    theme->customPdfThemeName = fields.OptionalString("customPdfThemeName");
    return theme;
}

} // namespace Sprout
