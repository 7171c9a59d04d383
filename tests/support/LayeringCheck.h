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
// - engine/Core includes from the rest of the engine only the headers listed in CoreAllowed();
// - inside app/: the bases (the files directly in app/Scripts) include no plugin; the channels
//   (app/Events), the popups, the widget kit (UI) and the levels include no screen (Onboarding,
//   StudentArea, TeacherArea); and only the wiring (app/Scripts/Wiring) and what stands above it
//   (app/Scripts/Development, app/Tools, app/Web) include the wiring. The includes that break these
//   today are listed in AppExceptions(), a list that may only shrink.
class LayeringCheck {
public:
    struct Violation {
        std::string file; // relative to the root, with forward slashes
        int line = 0;
        std::string message;
    };

    explicit LayeringCheck(std::filesystem::path root);

    std::vector<Violation> Violations() const;
    // The exceptions that no longer match an include of the tree: an exception that is gone is
    // taken off the list.
    std::vector<std::string> StaleExceptions() const;

    // The headers outside engine/Core that the scene core builds on: the rectangle every object
    // carries, and what the frame runs (layout pass, event system, tweens, input) or reads (the
    // device language).
    static const std::vector<std::string>& CoreAllowed();

    // An app/ include that breaks the app's own rules and is let be for now.
    struct Exception {
        std::string file;
        std::string target;
    };
    static const std::vector<Exception>& AppExceptions();

private:
    struct Include {
        int line = 0;
        bool angled = false;
        std::string target;
    };

    // Read once per file: headers are reached again and again through the files that include them.
    const std::vector<Include>& Includes(const std::string& file) const;
    std::string QtHeaderReachedFrom(const std::string& header, std::vector<std::string>& seen) const;
    std::vector<std::string> Files() const;
    // Why an include from one app/ file to another breaks the app's own rules; empty when it does not.
    static std::string AppRuleBroken(const std::string& file, const std::string& target);
    static bool IsException(const std::string& file, const std::string& target);

    std::filesystem::path _root;
    mutable std::map<std::string, std::vector<Include>> _includes;
};

} // namespace Testing
