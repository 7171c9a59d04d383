#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Testing {

// Reads the #include lines of engine/, cloud/ and app/ under a source root and reports every
// include that crosses a layer the wrong way:
// - app/ sees no Qt header, directly or through an engine or cloud header that includes one;
// - engine/ includes nothing from cloud/ or app/; cloud/ nothing from app/, and of the engine only
//   engine/Core;
// - engine/Core includes from the rest of the engine only the headers listed in CoreAllowed().
class LayeringCheck {
public:
    struct Violation {
        std::string file; // relative to the root, with forward slashes
        int line = 0;
        std::string message;
    };

    explicit LayeringCheck(std::filesystem::path root);

    std::vector<Violation> Violations() const;

    // The headers outside engine/Core that the scene core builds on: the rectangle every object
    // carries, and what the frame runs (layout pass, event system, tweens, input) or reads (the
    // device language).
    static const std::vector<std::string>& CoreAllowed();

private:
    struct Include {
        int line = 0;
        bool angled = false;
        std::string target;
    };

    // Read once per file: headers are reached again and again through the files that include them.
    const std::vector<Include>& Includes(const std::string& file) const;
    std::string QtHeaderReachedFrom(const std::string& header, std::vector<std::string>& seen) const;

    std::filesystem::path _root;
    mutable std::map<std::string, std::vector<Include>> _includes;
};

} // namespace Testing
