/*
 * Sends a display event when a screen appears, choosing the tag by the screen's runtime type.
 * DidAppear looks the type up in a table that is built once and shared by the loggers; a match
 * goes through the base Send, and a miss ends with a console line. To report a further screen, add
 * its type and tag to the table.
 */
#include "app/Plugins/Analytics/Scripts/Content/StateEvents.h"

#include <typeindex>
#include <unordered_map>

#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/State.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

namespace {

// By exact type: a screen derived from a listed one is not that screen.
const std::unordered_map<std::type_index, const char*>& DisplayEvents()
{
    // Built on the first call and kept for the life of the program, so it doesn't depend on the
    // order in which globals of different source files are set up.
    static const std::unordered_map<std::type_index, const char*> events = {
        {typeid(AuthenticationState), Tags::AuthenticationState::DISPLAY},
        {typeid(SignState), Tags::SignState::DISPLAY},
        {typeid(DashboardState), Tags::DashboardState::DISPLAY},
        {typeid(TeacherArea::Library::LibraryState), Tags::ResourcesState::DISPLAY},
        {typeid(TeacherArea::Settings::SettingsState), Tags::SettingsState::DISPLAY},
        {typeid(TeacherArea::Skills::SkillsState), Tags::SkillsState::DISPLAY},
        {typeid(TeacherArea::Skills::GuidePedaState), Tags::GuidePedaState::DISPLAY},
        {typeid(HomeState), Tags::HomeState::DISPLAY},
        {typeid(ProfileState), Tags::ProfileState::DISPLAY},
        {typeid(StudentArea::HomeworkToolState), Tags::ToolsState::HOMEWORK_DISPLAY},
        {typeid(StudentArea::ToolsState), Tags::ToolsState::DISPLAY},
    };
    return events;
}

} // namespace

void StateEvents::DidAppear(const State& state) const
{
    const std::string& name = state.Object().Name();
    // typeid gives the type of the actual object only when State is polymorphic; otherwise each
    // screen would be looked up as plain State and the table would not match.
    const auto found = DisplayEvents().find(typeid(state));
    if (found == DisplayEvents().end()) {
        // This line doesn't go through Send, so it is written whether or not debugging is on.
        Engine::Log::Info(name + " did appear event not sent to Analytics");
        return;
    }
    // Here the console line does depend on the debug flag, while the event goes out in both cases
    // if there is a sender.
    Send(name + " did appear", found->second);
}

} // namespace Sprout::AnalyticsPlugin::Content
