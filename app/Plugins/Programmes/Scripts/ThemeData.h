#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/BasicData.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"

namespace Sprout {

// An authored theme: its modules, and the teacher documents that go with it.
class ThemeData : public BasicData {
public:
    std::vector<std::shared_ptr<ModuleData>> ModulesData;
    // The teacher documents' addresses and their captions, matched by position.
    std::vector<std::string> PdfUrl;
    std::vector<std::string> PdfName;
    bool hasCustomPdfThemeName = false;
    std::string customPdfThemeName;

    std::string ID() const override { return "theme" + NumberFormatted(); }
    void UpdatePrefix(const std::string& parentPrefix) override { SetPrefix(parentPrefix + "_T" + NumberFormatted()); }
};

} // namespace Sprout
