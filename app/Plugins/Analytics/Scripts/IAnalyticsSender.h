/*
 * Defines the interface between the loggers and a concrete analytics service: set-up, user
 * identity, events and user properties. Callers hold this type and the overloads pick the value's
 * type, so an implementation has to supply each pure virtual form.
 */
#pragma once

#include <map>
#include <string>

namespace Sprout::AnalyticsPlugin {

// What the application's loggers send usage through: event names, some with string properties.
class IAnalyticsSender {
public:
    using Properties = std::map<std::string, std::string>;

    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IAnalyticsSender() = default;

    virtual void Initialize() = 0;
    virtual void SetUserID(const std::string& id) = 0;
    virtual void LogEvent(const std::string& evt) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& attribute, const std::string& value) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& attribute, int value) = 0;
    virtual void LogEvent(const std::string& evt, const std::string& attribute, bool value) = 0;
    // A text literal would pick the bool form: say std::string.
    void LogEvent(const std::string& evt, const std::string& attribute, const char* value) = delete;
    // The map holds one value per key, and values are text, so numbers must be converted before
    // they are put in.
    virtual void LogEvent(const std::string& evt, const Properties& properties) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& property, int value) = 0;
    virtual void SetUserProperty(const std::string& property, float value) = 0;
    virtual void SetUserProperty(const std::string& property, double value) = 0;
    virtual void SetUserProperty(const std::string& property, bool value) = 0;
    virtual void SetOnceUserProperty(const std::string& property, const std::string& value) = 0;
    // With only string and int forms, a double argument is cut to int: 2.7 arrives as 2.
    virtual void SetOnceUserProperty(const std::string& property, int value) = 0;
};

} // namespace Sprout::AnalyticsPlugin
