#pragma once

#include <memory>

#include "app/Plugins/Analytics/Scripts/IAnalyticsSender.h"

namespace Cloud {
class Analytics;
}

namespace Sprout::AnalyticsPlugin {

// The sender over the analytics client. The client's instance name, API key and endpoint are
// settings; with no endpoint (the default) the events stay queued in the data folder. It runs in
// child-privacy mode: no identifier of the device or the user is sent, and the user operations
// are refused.
class AnalyticsServiceManager : public IAnalyticsSender {
public:
    static constexpr const char* InstanceNameKey = "analytics_instance_name";
    static constexpr const char* ApiKeyKey = "analytics_api_key";
    static constexpr const char* EndpointKey = "analytics_endpoint";
    static constexpr const char* DefaultInstanceName = "000001";

    AnalyticsServiceManager();
    ~AnalyticsServiceManager() override;

    void Initialize() override;
    void SetUserID(const std::string& id) override;
    void LogEvent(const std::string& evt) override;
    void LogEvent(const std::string& evt, const std::string& attribute, const std::string& value) override;
    void LogEvent(const std::string& evt, const std::string& attribute, int value) override;
    void LogEvent(const std::string& evt, const std::string& attribute, bool value) override;
    void LogEvent(const std::string& evt, const Properties& properties) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SetUserProperty(const std::string& property, int value) override;
    void SetUserProperty(const std::string& property, float value) override;
    void SetUserProperty(const std::string& property, double value) override;
    void SetUserProperty(const std::string& property, bool value) override;
    void SetOnceUserProperty(const std::string& property, const std::string& value) override;
    void SetOnceUserProperty(const std::string& property, int value) override;

    // Null before Initialize.
    Cloud::Analytics* Client() const { return _client.get(); }

private:
    void RefuseUserData(const std::string& what) const;

    std::unique_ptr<Cloud::Analytics> _client;
};

} // namespace Sprout::AnalyticsPlugin
