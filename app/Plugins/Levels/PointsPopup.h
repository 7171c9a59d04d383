#pragma once

#include <functional>

namespace Sprout {

// The popup that gives a level's points: the drops falling, "points_gained" with the points, and
// a continue button that closes it before calling onContinued.
class PointsPopup {
public:
    static void Request(int points, std::function<void()> onContinued);
};

} // namespace Sprout
