#pragma once

#include <memory>

#include "app/Plugins/Analytics/Scripts/IAnalyticsSender.h"
#include "engine/Core/Component.h"

namespace Sprout::AnalyticsPlugin {

// The persistent scene's analytics: it makes the sender every logger sends through, early in the
// creation steps, before the game manager records the start of the session.
class Analytics : public Engine::Component {
public:
    // Null until an Analytics component is created, and again once it is destroyed.
    static inline std::shared_ptr<IAnalyticsSender> Sender;

    int ExecutionOrder() const override { return -5; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IAnalyticsSender> _sender;
};

} // namespace Sprout::AnalyticsPlugin
