/*
 * Sends named events with text properties through the cloud client, and refuses user ids and user
 * properties. Initialize has to run first, as it reads the settings and makes the client. The
 * LogEvent overloads turn their value into one property and end in the Properties overload, the
 * one place where an event reaches the client. The user setters end in RefuseUserData, which only
 * writes a warning.
 */
#include "app/Plugins/Analytics/Scripts/AnalyticsServiceManager.h"

#include "cloud/Analytics/Analytics.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Settings.h"

namespace Sprout::AnalyticsPlugin {

// Constructor and destructor are defined here because unique_ptr needs the complete
// Cloud::Analytics to delete it, and the header only forward-declares that class.
AnalyticsServiceManager::AnalyticsServiceManager() = default;
AnalyticsServiceManager::~AnalyticsServiceManager() = default;

void AnalyticsServiceManager::Initialize()
{
    Cloud::AnalyticsSettings settings;
    settings.Folder = Engine::DataFolder::Path();
    settings.Endpoint = Engine::Settings::GetString(EndpointKey);
    // The settings are moved into the client, so they must be filled in before this line. A second
    // Initialize replaces the earlier client and destroys it.
    _client = std::make_unique<Cloud::Analytics>(Engine::Settings::GetString(InstanceNameKey, DefaultInstanceName),
                                                 std::move(settings));
    // Both modes are set before the client is initialised, so that child privacy already holds
    // when it starts.
    _client->SetChildPrivacyMode(true);
    _client->SetSessionTracking(true);
    _client->Initialize(Engine::Settings::GetString(ApiKeyKey));
}

void AnalyticsServiceManager::LogEvent(const std::string& evt) { LogEvent(evt, Properties{}); }

void AnalyticsServiceManager::LogEvent(const std::string& evt, const std::string& attribute, const std::string& value)
{
    LogEvent(evt, Properties{{attribute, value}});
}

// The number travels as text: 12 is sent as "12".
void AnalyticsServiceManager::LogEvent(const std::string& evt, const std::string& attribute, int value)
{
    LogEvent(evt, Properties{{attribute, std::to_string(value)}});
}

void AnalyticsServiceManager::LogEvent(const std::string& evt, const std::string& attribute, bool value)
{
    // Gives the words "true" and "false", where std::to_string would give "1" and "0".
    LogEvent(evt, Properties{{attribute, value ? "true" : "false"}});
}

void AnalyticsServiceManager::LogEvent(const std::string& evt, const Properties& properties)
{
    // The condition passed is the one that refuses. An event logged before Initialize is dropped
    // with its name in the message, not held back until a client exists.
    if (Engine::Guard::Refuses(!_client, "AnalyticsServiceManager", "not initialised, event " + evt + " dropped"))
        return;
    _client->LogEvent(evt, properties);
}

// The warning names the kind of data or the property but not its value, so the refused value does
// not end up in the log either.
void AnalyticsServiceManager::RefuseUserData(const std::string& what) const
{
    // Children use the application: nothing that could tell who is using it leaves the device.
    Engine::Log::Warning("Analytics keeps no " + what + " in child-privacy mode; nothing is sent");
}

void AnalyticsServiceManager::SetUserID(const std::string&) { RefuseUserData("user id"); }
void AnalyticsServiceManager::SetUserProperty(const std::string& property, const std::string&) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetUserProperty(const std::string& property, int) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetUserProperty(const std::string& property, float) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetUserProperty(const std::string& property, double) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetUserProperty(const std::string& property, bool) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetOnceUserProperty(const std::string& property, const std::string&) { RefuseUserData("user property " + property); }
void AnalyticsServiceManager::SetOnceUserProperty(const std::string& property, int) { RefuseUserData("user property " + property); }

} // namespace Sprout::AnalyticsPlugin
