/*
 * Runs analytics calls against the persistent scene and compares what reaches the sender's queue
 * with a literal list, so the order, names and properties of events all count. The scene tests act
 * through LogEvent or by changing state, then read the queue back with Sent. The debug flag is
 * static and shared between tests; it governs certain console lines but not whether an event is
 * sent. The last test needs no scene: it builds a manager by hand and checks its log before and
 * after Initialize.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/Analytics.h"
#include "app/Plugins/Analytics/Scripts/AnalyticsServiceManager.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "cloud/Analytics/Analytics.h"
#include "engine/Platform/DataFolder.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/MainThreadWait.h"

namespace {

using namespace Sprout;
using Sprout::AnalyticsPlugin::LogEvent;

using Testing::SentEvent;

// The whole persistent scene, its analytics sender writing its queue in the test's data folder.
class AnalyticsTest : public Testing::AppSceneTest {
protected:
    // One frame runs before the test body, so each test starts from a scene that has already
    // stepped once.
    AnalyticsTest() { host->Step(); }
    // The flag is static and outlives the fixture. Resetting it here also covers a test that stops
    // at a failed assertion with the flag still on.
    ~AnalyticsTest() override { LogEvent::IsDebugEnabled = false; }

    // Session events are left out by default, so an expected list holds just what the test itself
    // caused.
    std::vector<SentEvent> Sent(bool withSessionEvents = false) { return Testing::SentEvents(withSessionEvents); }
    StateEventChannel& States() { return app->Channels().StateEventChannel; }
};

TEST_F(AnalyticsTest, TheSenderIsMadeAtStartInChildPrivacyModeWithItsSessionEvents)
{
    // The body does nothing before reading, so session_start, with no properties, comes from
    // starting the scene alone.
    EXPECT_EQ(Sent(true), (std::vector<SentEvent>{{"session_start", {}}}));
}

TEST_F(AnalyticsTest, ASessionSendsItsWeekdayAndWritesItsLineOnlyWhenDebugging)
{
    // 27 December 2026, a Sunday, at noon on the device's clock.
    std::tm sunday{};
    sunday.tm_year = 2026 - 1900;
    // Months count from 0, so 11 is December, while the day of the month below counts from 1.
    sunday.tm_mon = 11;
    sunday.tm_mday = 27;
    // Noon keeps the time twelve hours from either midnight, so a clock change of an hour could
    // not move it to another weekday.
    sunday.tm_hour = 12;
    // A negative value leaves it to mktime to work out whether daylight saving applies.
    sunday.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&sunday));
    LogEvent::Session().RecordOn(when);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Session recored on Sunday"), 0);
    LogEvent::IsDebugEnabled = true;
    LogEvent::Session().RecordOn(when + std::chrono::hours(24));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Session recored on Monday"), 1);
    // Both events are sent although the flag was off for the first. The day is in lower case here
    // and capitalised in the console line.
    EXPECT_EQ(Sent(), (std::vector<SentEvent>{{"start_session", {{"day", "sunday"}}}, {"start_session", {{"day", "monday"}}}}));
}

TEST_F(AnalyticsTest, ListedScreensSendTheirDisplayEventAndOthersOnlySayTheySentNothing)
{
    LogEvent::IsDebugEnabled = true;
    States().SetState<DashboardState>(Animation::None);
    States().SetState<Levels::YNLevelSpace::YNLevelState>(Animation::None);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "DashboardState did appear"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "YNLevelState did appear event not sent to Analytics"), 1);
    LogEvent::IsDebugEnabled = false;
    States().SetState<DashboardState>(Animation::None);
    States().SetState<Levels::YNLevelSpace::YNLevelState>(Animation::None);
    // The log keeps its earlier lines, so an unchanged count of 1 means the second visit wrote
    // nothing.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "DashboardState did appear"), 1) << "no debug line when not debugging";
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "YNLevelState did appear event not sent to Analytics"), 2)
        << "written whatever the debug flag";
    // Two visits to the dashboard give two events; the two visits to the other state give none.
    EXPECT_EQ(Sent(), (std::vector<SentEvent>{{"dashboard_state_display_display", {}}, {"dashboard_state_display_display", {}}}));
}

TEST_F(AnalyticsTest, ActionsSendTheirEventsWithTheirPropertiesAndNothingThatNamesAChild)
{
    auto programmeData = std::make_shared<ProgrammeData>();
    // The number appears in the expected programme_id with two digits: 2 gives programme02.
    programmeData->Number = 2;
    Programme programme;
    programme.Data = programmeData;
    // Lines written while the scene started are already in the log, so the check at the end
    // compares against this count instead of 0.
    const int consoleBefore = log.Count(Engine::LogLevel::Info);
    LogEvent::AuthenticationState().ClassCodeAttempt("K7P2Q");
    LogEvent::AuthenticationState().ChooseStudentSelected("student-id");
    LogEvent::SignState().SignUpAttempt();
    LogEvent::DashboardStateEvents().ProgrammeSelected(programme);
    LogEvent::SettingsState().LanguageChanged("French");
    LogEvent::ProfileState().LanguageChanged("English");
    const std::vector<SentEvent> sent = Sent();
    // The class code and the student id passed above must not turn up here: both events are
    // expected with empty properties.
    const std::vector<SentEvent> expected = {
        {"authentication_state_class_code_attempt", {}},
        {"authentication_state_choose_student_selection", {}},
        {"sign_statesign_up_attempt", {}},
        {"dashboard_state_programme_selection", {{"programme_id", "programme02"}, {"programme_name", programmeData->Subtitle()}}},
        {"settings_state_change_language_success", {{"value", "French"}}},
        {"profile_state_change_language_success", {{"value", "English"}}},
    };
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), consoleBefore) << "nothing on the console without debugging";
}

TEST(AnalyticsSender, OperationsThatWouldIdentifyTheUserSendNothing)
{
    // Declared first and so destroyed last: the folder and the log outlive the manager that uses
    // them.
    Testing::TemporaryDataFolder folder;
    Testing::LogCapture log;
    AnalyticsPlugin::AnalyticsServiceManager manager;
    manager.LogEvent("before_initialise");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << "an event before the client exists is refused";
    manager.Initialize();
    manager.SetUserID("someone@school.org");
    manager.SetUserProperty("name", std::string("Lina"));
    // One warning for each of the two calls, the user id and the user property.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

} // namespace
