#pragma once

#include <functional>
#include <string>

namespace Engine {

// The system's web browser. Only web pages are handed to it: an address of another kind (a file,
// a script, a mail or an application link) could do anything on the device.
class Browser {
public:
    // What hands an accepted address to the system; true when it was taken.
    using Opener = std::function<bool(const std::string& url)>;

    // Opens an http or https address with a host. Any other text (empty included) is refused with
    // a warning and opens nothing. False when refused or when the system would not open it.
    static bool OpenUrl(const std::string& url);
    // True for an http or https address with a host, written as an address may be.
    static bool IsWebAddress(const std::string& url);
    // Replaces the system's browser with the opener (tests, where no browser may start); an empty
    // opener puts the system's back. Returns the one it replaced, empty for the system's.
    static Opener SetOpener(Opener opener);
};

} // namespace Engine
