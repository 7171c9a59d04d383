#pragma once

#include <memory>

namespace Sprout {

class CloudModuleData;
class DatabaseConverter;
class Module;
class ModuleData;
class Theme;

// Builds modules and their levels, and reads a module document into its module.
class ModuleFactory {
public:
    // A template module (not appended to the theme) with the levels of the cycle mask; 0 keeps all.
    static std::shared_ptr<Module> Create(const std::shared_ptr<ModuleData>& data, const std::shared_ptr<Theme>& theme,
                                          int cycleMask);
    // The student's module after the template, appended to the theme's modules, with every
    // authored level (the home filters them later) and the progress of its record.
    static std::shared_ptr<Module> Create(const Module& moduleTemplate, const std::shared_ptr<CloudModuleData>& record,
                                          const std::shared_ptr<Theme>& theme);
    // Reads the progress fields, then lets every level read its answers back. Writes nothing.
    static void UpdateCloudData(Module& module, const DatabaseConverter& converter);
};

} // namespace Sprout
