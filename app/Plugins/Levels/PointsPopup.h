#pragma once

#include <functional>
#include <string>

namespace Sprout {

// The popup that gives a level's points: the drops falling, "points_gained" with the points, and
// a continue button that closes it before calling onContinued.
class PointsPopup {
public:
    static void Request(int points, std::function<void()> onContinued);
    // The same popup saying the game's own "<prefix>_points" text, or the fallback text when the
    // level has none.
    static void Request(const std::string& prefix, const std::string& fallbackKey, int points, std::function<void()> onContinued);
};

} // namespace Sprout
