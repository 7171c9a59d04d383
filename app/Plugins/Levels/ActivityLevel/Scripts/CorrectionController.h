#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ActivityLevelSpace {

class ActivityLevelData;
class CorrectionSubview;

// The correction list: a row per activity, and its continue button.
class CorrectionController {
public:
    explicit CorrectionController(CorrectionSubview* view) : View(view) {}

    CorrectionSubview* View;

    // Raised by the list's continue button.
    Engine::Event<> OnContinued;

    void Initialize();
    // A row per activity of the data, in order.
    void Build(const ActivityLevelData& data);

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ActivityLevelSpace
