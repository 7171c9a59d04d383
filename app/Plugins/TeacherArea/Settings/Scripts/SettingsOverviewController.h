#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "cloud/Auth/Auth.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"

namespace Sprout {
class LoadingManagementEventChannel;
class StateEventChannel;
class Teacher;
class TeacherTabBar;
}

namespace Sprout::TeacherArea::Settings {

class SettingsOverviewSubview;

// What the teacher's settings do: the language, the product's pages, sharing, the content
// download, the sign-out and the account's deletion.
class SettingsOverviewController : public Sprout::SubviewController {
public:
    SettingsOverviewSubview* View = nullptr;
    Sprout::StateEventChannel* StateEventChannel = nullptr;
    // The loading screen, which downloads the content.
    Sprout::LoadingManagementEventChannel* LoadingManagementEventChannel = nullptr;
    // Holds the signed-in teacher, whose classrooms the account's deletion marks.
    Engine::Handle<Sprout::TeacherTabBar> TeacherTabBar;

    // The application's page in the store, which the share hands on: a setting of the build.
    static const char* StoreLink();

    // Follows the nine entries, then shows the list.
    void Initialize() override;

    void OnChangeLanguageSelected();
    void OnOpinionSelected();
    void OnShareSelected();
    void OnAboutSelected();
    void OnTermsSelected();
    void OnPrivacySelected();
    void SignOutSelected();
    void OnDownloadAllDataLoadSelected();
    void OnUserDeleteSelected();
    // The account of the user is deleted first; only once it is gone are the teacher's classrooms
    // and document marked, the teacher signed out and the role choice shown. A failure says so
    // and keeps the teacher signed in, on this screen.
    void DeleteUser(const std::optional<Cloud::User>& user);

private:
    // Opens the page whose address is the text of the key in the current language.
    static void OpenPage(const char* key);
    // Marks the deleted teacher's classrooms and document, signs out and leaves for the role
    // choice through the tab bar's state channel (which lives as long as the bar).
    static void AfterAccountDeleted(const Cloud::User& user, const std::shared_ptr<Sprout::Teacher>& teacher,
                                    const Engine::Handle<Sprout::TeacherTabBar>& tabBar);
    static void ShowDeletionFailed();

    std::vector<Engine::Subscription> _subscriptions;
    // The confirmations' buttons do nothing once the controller is gone.
    std::shared_ptr<SettingsOverviewController*> _alive = std::make_shared<SettingsOverviewController*>(this);
};

} // namespace Sprout::TeacherArea::Settings
