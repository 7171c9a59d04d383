#pragma once

#include <memory>

namespace Sprout {

class ContentFields;
class ThemeData;

// Reads an authored theme: the common fields, its "ModulesData" (required, numbers unique) and
// its teacher documents ("PdfUrl", "PdfName", "hasCustomPdfThemeName", "customPdfThemeName").
class ThemeDataReader {
public:
    static std::shared_ptr<ThemeData> Read(ContentFields& fields);
};

} // namespace Sprout
