/*
 * Copies the flag once, at Awake, so a later change of _isDebugEnabled reaches neither the loggers
 * nor the game manager.
 */
#include "app/Scripts/Wiring/DebugController.h"

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Scripts/Wiring/GameManager.h"

namespace Sprout {

void DebugController::Awake()
{
    AnalyticsPlugin::LogEvent::IsDebugEnabled = _isDebugEnabled;
    if (_gameManager)
        _gameManager->IsDebugEnabled = _isDebugEnabled;
}

} // namespace Sprout
