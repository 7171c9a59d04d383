#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Value.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
}

namespace Sprout {

// Back office: publishes the application data that every device reads at start-up, one
// "appData"/{platform} document per platform: the enabled programmes ("programs", the shipped
// catalogue's unless named), the build number and warning of the version check ("buildNo",
// "versionWarningType") and the platform's store link ("storeUrl", an https address). Devices may
// only read these documents; this tool is how they are written.
class AppDataPublisher : public Engine::Component {
public:
    // What to publish, as the back-office options give it.
    struct Publication {
        std::optional<std::string> Programs; // comma-separated prefixes; none: every shipped programme
        std::optional<int> BuildNo;          // none: this build's number
        int VersionWarningType = 0;
        std::vector<std::string> Platforms;        // none: the platform this runs on
        std::map<std::string, std::string> StoreUrls; // by platform; each adds its platform
        bool UnlessPublished = false;               // leave a platform's document that exists
    };

    // Set by the template:
    Publication _publication;
    // Says what was published, or why nothing was.
    Engine::Label* _txtProgress = nullptr;

    // Once every document is written (true), or on the first refusal or failed write (false).
    Engine::Event<bool> OnPublished;

protected:
    void Start() override;

private:
    void Publish(const Cloud::DocumentReference& document, Cloud::Map fields, const std::string& line);
    // One platform answered: its line of the summary, or why it failed.
    void Written(const std::string& line, bool done);
    void Finish(bool published, const std::string& text);

    std::size_t _waiting = 0;
    std::vector<std::string> _lines;
    bool _finished = false;
};

} // namespace Sprout
