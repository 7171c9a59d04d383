/*
 * Turns the touches of the settings list into actions. Initialize subscribes one handler per event
 * of the subview; most handlers log the touch, then open a page, a popup or the share sheet.
 * Sign-out and deletion first ask through SettingsActions::Confirm. Deletion then runs as a chain:
 * DeleteUser checks the account and starts the task, and its continuation goes on to
 * AfterAccountDeleted or ShowDeletionFailed. View and the channels must be set before Initialize.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewController.h"

#include <string>
#include <utility>

#include "app/Events/Scripts/LoadingManagementEventChannel.h"
#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsActions.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewSubview.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Browser.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/ShareSheet.h"

namespace Sprout::TeacherArea::Settings {

namespace {

using AnalyticsPlugin::LogEvent;
using Db = Constants::Database;

// Logs how a write of a deletion mark ended, as what it wrote.
void LogMarkWritten(const Cloud::Task<void>& written, const char* what)
{
    // Success is what remains after the other two outcomes, so both are tested first.
    if (written.IsCancelled())
        Engine::Log::Error("UpdateAsync was canceled.");
    else if (written.IsFaulted())
        Engine::Log::Error("UpdateAsync encountered an error: " + written.Error());
    else
        Engine::Log::Info(std::string(what) + " field updated successfully.");
}

// Starts the write and returns without waiting; the outcome only reaches the log. The callback
// keeps what as a bare pointer, so pass a string literal or other text that lasts until the write
// ends.
void Mark(Cloud::Database& database, const char* collection, const std::string& id, const char* field, const char* what)
{
    database.Collection(collection).Document(id).Update(field, Cloud::Value(true)).ContinueWith(
        [what](const Cloud::Task<void>& written) { LogMarkWritten(written, what); });
}

} // namespace

const char* SettingsOverviewController::StoreLink() { return SPROUT_STORE_LINK; }

void SettingsOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View || !StateEventChannel, "SettingsOverviewController: no subview or state channel"))
        return;
    // Each event is paired with the member function that answers it, so a new entry needs one more
    // row here.
    const std::pair<Engine::Event<>*, void (SettingsOverviewController::*)()> handlers[] = {
        {&View->OnChangeLanguageSelected, &SettingsOverviewController::OnChangeLanguageSelected},
        {&View->OnOpinionSelected, &SettingsOverviewController::OnOpinionSelected},
        {&View->OnShareSelected, &SettingsOverviewController::OnShareSelected},
        {&View->OnAboutSelected, &SettingsOverviewController::OnAboutSelected},
        {&View->OnTermsSelected, &SettingsOverviewController::OnTermsSelected},
        {&View->OnPrivacySelected, &SettingsOverviewController::OnPrivacySelected},
        {&View->OnSignOutSelected, &SettingsOverviewController::SignOutSelected},
        {&View->OnDownloadAllDataLoadSelected, &SettingsOverviewController::OnDownloadAllDataLoadSelected},
        {&View->OnUserDeleteSelected, &SettingsOverviewController::OnUserDeleteSelected},
    };
    // The handlers call through this, so the subscriptions are kept in the controller itself. Call
    // Initialize once: a second call would add a second set, and each touch would be handled
    // twice.
    for (const auto& [event, handler] : handlers)
        _subscriptions.push_back(event->Subscribe([this, handler] { (this->*handler)(); }));
    View->Toggle(true);
}

void SettingsOverviewController::OnChangeLanguageSelected()
{
    LogEvent::SettingsState().ChangeLanguageSelected();
    // The callback captures nothing, so it does not depend on the controller while the popup is
    // open.
    SettingsActions::ChooseLanguage(
        [](int language) { LogEvent::SettingsState().LanguageChanged(Engine::Device::LanguageName(language)); });
}

// Callers log the touch before coming here, so it is counted even when no page opens.
void SettingsOverviewController::OpenPage(const char* key)
{
    // A language file without the address would hand the key itself to the browser.
    if (!Localization::DoesExist(key)) {
        Engine::Log::Warning(std::string("No address is set for \"") + key + "\" in the current language; nothing is opened");
        return;
    }
    Engine::Browser::OpenUrl(Localization::GetString(key));
}

void SettingsOverviewController::OnOpinionSelected()
{
    LogEvent::SettingsState().OpinionSelected();
    OpenPage("url_contact");
}

void SettingsOverviewController::OnAboutSelected()
{
    LogEvent::SettingsState().AboutSelected();
    OpenPage("url_about");
}

void SettingsOverviewController::OnTermsSelected()
{
    LogEvent::SettingsState().TermsSelected();
    OpenPage("url_terms_of_sales");
}

void SettingsOverviewController::OnPrivacySelected()
{
    LogEvent::SettingsState().PrivacySelected();
    OpenPage("url_privacy_policy");
}

void SettingsOverviewController::OnShareSelected()
{
    LogEvent::SettingsState().ShareSelected();
    // The shared text reads as title, dash, tagline, in the current language; the link is passed
    // separately. Outcomes other than Copied show no popup.
    const std::string text = Localization::GetString("app_title") + " - " + Localization::GetString("share_tagline");
    // Where the share sheet is the clipboard, the teacher is told where the link went.
    if (Engine::ShareSheet::Share(text, StoreLink()) == Engine::ShareSheet::Outcome::Copied)
        A::Popup()->WithTitle(Localization::GetString("share_copied")).WithDismissButton(Localization::GetStringToUpper("ok")).Request();
}

void SettingsOverviewController::SignOutSelected()
{
    LogEvent::SettingsState().SignOutSelected();
    // The channel pointer is copied to a local so that the callback captures it instead of this.
    // The channel must still exist when yes is pressed.
    Sprout::StateEventChannel* states = StateEventChannel;
    SettingsActions::Confirm(Localization::GetString("sign_out_confirmation"), [states] {
        LogEvent::SettingsState().SignOutSuccess();
        CloudHelper::SignOut();
        SettingsActions::LeaveForRoleChoice(*states);
    });
}

void SettingsOverviewController::OnDownloadAllDataLoadSelected()
{
    // The loading screen notes that everything is on the device once its download has ended well.
    if (Engine::Guard::Refuses(!LoadingManagementEventChannel, "SettingsOverviewController: no loading channel"))
        return;
    LoadingManagementEventChannel->RequestDownload();
}

void SettingsOverviewController::OnUserDeleteSelected()
{
    Cloud::Auth* auth = CloudClients::Auth();
    // The user is noted when the question is asked, and DeleteUser compares it with whoever is
    // signed in when yes is pressed. With no auth client the question still appears, and a yes
    // ends in the failure popup.
    const std::optional<Cloud::User> user = auth ? auth->CurrentUser() : std::nullopt;
    SettingsActions::Confirm(Localization::GetString("delete_account_confirmation"),
                             [alive = std::weak_ptr<SettingsOverviewController*>(_alive), user] {
                                 // The lock fails once the controller is destroyed, because _alive
                                 // goes with it; the press then deletes nothing.
                                 if (const auto self = alive.lock())
                                     (*self)->DeleteUser(user);
                             },
                             true);
}

void SettingsOverviewController::DeleteUser(const std::optional<Cloud::User>& user)
{
    Cloud::Auth* auth = CloudClients::Auth();
    // If one teacher asked and another has signed in since, the two differ and nothing is deleted.
    // The test for an empty user must stay: with nobody signed in at either moment, two empty
    // optionals would compare equal and *user below would read an empty one.
    if (!user || !auth || auth->CurrentUser() != user) {
        Engine::Log::Error("No account to delete: the teacher who asked is no longer the one signed in");
        return ShowDeletionFailed();
    }
    // Taken before the deletion starts and held by a shared pointer, so the classrooms can still
    // be read when the task ends, whatever the tab bar holds by then. Without a tab bar it is
    // null, and the classrooms go unmarked.
    const std::shared_ptr<Sprout::Teacher> teacher = TeacherTabBar.Get() ? TeacherTabBar.Get()->Teacher : nullptr;
    A::Popup()->WithLoading().Request();
    // The continuation captures copies and calls only static methods, never this, so it can finish
    // after the controller is gone.
    auth->DeleteUser().ContinueWith([user = *user, teacher, tabBar = TeacherTabBar](const Cloud::Task<void>& deleted) {
        if (deleted.IsCancelled()) {
            Engine::Log::Error("DeleteAsync was canceled.");
            return ShowDeletionFailed();
        }
        if (deleted.IsFaulted()) {
            Engine::Log::Error("DeleteAsync encountered an error: " + deleted.Error());
            return ShowDeletionFailed();
        }
        Engine::Log::Info("User deleted successfully.");
        AfterAccountDeleted(user, teacher, tabBar);
    });
}

void SettingsOverviewController::AfterAccountDeleted(const Cloud::User& user, const std::shared_ptr<Sprout::Teacher>& teacher,
                                                     const Engine::Handle<Sprout::TeacherTabBar>& tabBar)
{
    // A teacher with three classrooms gives four writes, three classrooms and the teacher's
    // document. With no teacher only the document is marked, and with no database nothing is. In
    // each case the sign-out below still follows.
    if (Cloud::Database* database = CloudClients::Database()) {
        if (!teacher)
            Engine::Log::Error("Teacher Not Found");
        else
            for (const std::shared_ptr<Classroom>& classroom : teacher->Classrooms)
                Mark(*database, Db::CLASSROOMS_REF, classroom->ID, Db::TEACHER_DELETED, "Classroom");
        Mark(*database, Db::TEACHERS_REF, user.Id, Db::ACCOUNT_DELETED, "User");
    } else {
        Engine::Log::Error("No database is open: the deleted account's classrooms and document are not marked");
    }
    // The same event as for a plain sign-out, so its count includes deleted accounts.
    LogEvent::SettingsState().SignOutSuccess();
    CloudHelper::SignOut();
    // The handle is resolved only now, since the bar may have gone during the deletion.
    // LeaveForRoleChoice closes the loading popup itself; without a bar or channel it has to be
    // dismissed here, or it would stay on show.
    Sprout::TeacherTabBar* bar = tabBar.Get();
    if (bar && bar->_stateEventChannel)
        SettingsActions::LeaveForRoleChoice(*bar->_stateEventChannel);
    else
        A::Popup()->Dismiss();
}

// Static, so that the deletion's continuation can call it without a controller.
void SettingsOverviewController::ShowDeletionFailed()
{
    A::Popup()
        ->WithTitle(Localization::GetString("delete_account_failed"))
        .WithDismissButton(Localization::GetStringToUpper("ok"))
        .Request();
}

} // namespace Sprout::TeacherArea::Settings
