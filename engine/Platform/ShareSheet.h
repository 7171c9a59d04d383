#pragma once

#include <functional>
#include <string>

namespace Engine {

// The system's way of handing a text and a link to another application. A desktop has no share
// sheet: there both go to the clipboard, for the person to paste where they like.
class ShareSheet {
public:
    enum class Outcome { Shared, Copied, Failed };
    // What takes the text and the link instead of the system (tests).
    using Sharer = std::function<Outcome(const std::string& text, const std::string& link)>;

    static Outcome Share(const std::string& text, const std::string& link);
    // Replaces the system's way with the sharer; an empty one puts the system's back. Returns the
    // one it replaced, empty for the system's.
    static Sharer SetSharer(Sharer sharer);
};

} // namespace Engine
