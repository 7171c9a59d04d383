#pragma once

#include <string>

namespace Sprout {

// What a loading-screen request carries; the requester fills it after making it.
class LoadingManagementEventArgs {
public:
    std::string Title;
    // Seconds the loading screen's progress takes when nothing real is measured.
    float SimulatedProgressDuration = 0;
};

} // namespace Sprout
