/*
 * Reports the start of a session with its weekday; Record passes the current time to RecordOn,
 * which does the work.
 */
#include "app/Plugins/Analytics/Scripts/Content/Session.h"

#include <ctime>
#include <string>

#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void Session::Record() const { RecordOn(std::chrono::system_clock::now()); }

void Session::RecordOn(std::chrono::system_clock::time_point when) const
{
    // Both tables start at Sunday because tm_wday counts from Sunday as 0: a Wednesday gives 3,
    // which picks "Wednesday" here and WEDNESDAY below. Keep them in the same order.
    static constexpr const char* Names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr const char* Values[] = {Tags::Sessions::SUNDAY,   Tags::Sessions::MONDAY, Tags::Sessions::TUESDAY,
                                             Tags::Sessions::WEDNESDAY, Tags::Sessions::THURSDAY, Tags::Sessions::FRIDAY,
                                             Tags::Sessions::SATURDAY};
    const std::time_t time = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would return shared storage.
    localtime_r(&time, &local);
    const int day = local.tm_wday;
    Send(std::string("Session recored on ") + Names[day], Tags::Sessions::START_SESSION,
         {{Tags::Sessions::DAY, Values[day]}});
}

} // namespace Sprout::AnalyticsPlugin::Content
