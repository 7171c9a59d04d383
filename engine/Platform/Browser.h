#pragma once

#include <string>

namespace Engine {

// The system's web browser.
class Browser {
public:
    // Asks the system to open the address; false (and a warning) when it would not.
    static bool OpenUrl(const std::string& url);
};

} // namespace Engine
