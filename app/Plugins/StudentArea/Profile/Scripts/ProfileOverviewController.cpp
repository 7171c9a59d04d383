/*
 * Connects the profile's three entries to what they do. Initialize subscribes to the subview's
 * events, and each handler logs the tap before it hands over to the state channel or to the shared
 * settings actions. Student is read when the avatar entry is tapped, so it may be set or replaced
 * after Initialize.
 */
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewController.h"

#include <utility>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Events/Scripts/StudentEventChannel.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsActions.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Guard.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

using AnalyticsPlugin::LogEvent;
using TeacherArea::Settings::SettingsActions;

void ProfileOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View || !StateEventChannel, "ProfileOverviewController: no subview or state channel"))
        return;
    // The handlers capture this controller, which keeps their subscriptions in its own member.
    _subscriptions.push_back(View->OnChangeAvatarSelected.Subscribe([this] { OnAvatarDesignerSelected(); }));
    _subscriptions.push_back(View->OnChangeLanguageSelected.Subscribe([this] { OnChangeLanguageSelected(); }));
    _subscriptions.push_back(View->OnSignOutSelected.Subscribe([this] { OnSignOutSelected(); }));
    View->Toggle(true);
}

void ProfileOverviewController::OnAvatarDesignerSelected()
{
    LogEvent::ProfileState().ModifyAvatarSelected();
    // The designer is handed its student before SetState switches to it. The callback has its own
    // copy of the shared pointer and needs nothing from this controller.
    StateEventChannel->GetState<Avatar::AvatarDesignerState>(
        [student = Student](Avatar::AvatarDesignerState* designer) { designer->Student = student; });
    StateEventChannel->SetState<Avatar::AvatarDesignerState>(Animation::None);
}

void ProfileOverviewController::OnChangeLanguageSelected()
{
    LogEvent::ProfileState().ChangeLanguagedSelected();
    // The tap is logged above, the change itself only from this callback, with the name of the
    // language it receives.
    SettingsActions::ChooseLanguage(
        [](int language) { LogEvent::ProfileState().LanguageChanged(Engine::Device::LanguageName(language)); });
}

void ProfileOverviewController::OnSignOutSelected()
{
    LogEvent::ProfileState().SignOutSelected();
    // Copied to locals so that the confirmation callback captures the two channels instead of this
    // controller, and does not depend on it still existing when the answer comes.
    Sprout::StateEventChannel* states = StateEventChannel;
    Sprout::StudentEventChannel* students = StudentEventChannel;
    SettingsActions::Confirm(Localization::GetString("sign_out_confirmation"), [states, students] {
        LogEvent::ProfileState().SignOutSuccess();
        using Keys = Constants::StoredSettings;
        // Both stored ids go before the channel is told and the role choice opens, so code
        // reacting to either no longer finds them.
        Engine::Settings::DeleteKey(Keys::CLASSROOM_ID);
        Engine::Settings::DeleteKey(Keys::STUDENT_ID);
        // The tab bar and the texts' gender keep no trace of the child for the next one.
        if (students)
            students->StudentChanged(nullptr);
        // Initialize subscribes the sign-out handler only when the state channel is set; the
        // student channel is not covered by that guard, hence its separate check above.
        SettingsActions::LeaveForRoleChoice(*states);
    });
}

} // namespace Sprout
