/*
 * Publishes the shared sender when the component wakes and withdraws it on destruction.
 */
#include "app/Plugins/Analytics/Scripts/Analytics.h"

#include "app/Plugins/Analytics/Scripts/AnalyticsServiceManager.h"

namespace Sprout::AnalyticsPlugin {

void Analytics::Awake()
{
    _sender = std::make_shared<AnalyticsServiceManager>();
    Sender = _sender;
    _sender->Initialize();
}

void Analytics::OnDestroy()
{
    // Compared first, so a sender that another component has since put there stays in place.
    if (Sender == _sender)
        Sender.reset();
    _sender.reset();
}

} // namespace Sprout::AnalyticsPlugin
