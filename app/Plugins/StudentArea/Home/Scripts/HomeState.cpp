/*
 * Runs the student's home, one screen that switches between the themes and the modules of the
 * theme last tapped. Initiliaze creates the controllers and joins them to the view's subviews;
 * each appearance then rebuilds the themes from the student, who has to be set by then. The
 * navigation bar follows the mode: the home title without a back button over the themes, the
 * theme's name with one over the modules. A student without an avatar is led on to the profile and
 * the avatar designer.
 */
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"

#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewController.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewSubview.h"
#include "app/Plugins/StudentArea/Home/Scripts/ProgrammesOverviewController.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewController.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewSubview.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout {

// Both are defined here because the header only declares the controllers, and a unique_ptr needs
// the full type to delete its object.
HomeState::HomeState() = default;
HomeState::~HomeState() = default;

void HomeState::Initiliaze()
{
    State::Initiliaze();
    // Leaving here keeps the controllers null, which is what the other methods test before using
    // them.
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "no view, navigation bar or channels"))
        return;
    _navigationBar->SetTitleKey("home_title", true);
    // The home is a tab: nothing to go back to or to close until a theme is open.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _programmesOverviewController = std::make_unique<ProgrammesOverviewController>();
    _programmesOverviewController->View = _view->_programmesOverviewSubview;
    _themesOverviewController = std::make_unique<ThemesOverviewController>();
    _themesOverviewController->View = _view->_themesOverviewSubview;
    _modulesOverviewController = std::make_unique<ModulesOverviewController>();
    _modulesOverviewController->View = _view->_modulesOverviewSubview;
    _modulesOverviewController->StateEventChannel = &_eventChannels->StateEventChannel;
    // The handler captures this screen, so the subscription is stored in it as a member.
    _themeSelected = _themesOverviewController->OnThemeSelected.Subscribe(
        [this](const std::shared_ptr<Theme>& theme) { ThemesOverview_OnThemeSelected(theme); });
    // Comes after the views are handed over: the modules controller refuses to initialise without
    // one.
    _programmesOverviewController->Initialize();
    _themesOverviewController->Initialize();
    _modulesOverviewController->Initialize();
}

void HomeState::ViewWillAppear()
{
    State::ViewWillAppear();
    // The controllers are created together, so testing one of them also answers for the others.
    if (Engine::Guard::Refuses(!Student || !_themesOverviewController, *this, "no student or not initialised"))
        return;
    // Clears the mark of a level being loaded; without this the modules would go on ignoring taps
    // after the return from a level.
    _modulesOverviewController->Reset();
    _eventChannels->TabBarEventChannel.RequestStudent(Student->Name);
    _themesOverviewController->SetThemes(Student->Programmes);
}

void HomeState::ViewDidAppear()
{
    State::ViewDidAppear();
    if (Student && !Student->IsAvatarCreated && _eventChannels)
        CreateStudentAvatar();
}

void HomeState::ViewDidDisappear()
{
    State::ViewDidDisappear();
    if (_modulesOverviewController)
        _modulesOverviewController->Reset();
}

void HomeState::RefreshModulesView()
{
    if (_modulesOverviewController && _modulesOverviewController->View)
        _modulesOverviewController->View->RefreshModules();
}

void HomeState::ThemesOverview_OnThemeSelected(const std::shared_ptr<Theme>& theme)
{
    Engine::Log::Info("Theme Number: " + std::to_string(theme->Data->Number) + " Theme ID: " + theme->Data->ID());
    _navigationBar->SetTitleKey(theme->NameKey(), true);
    _navigationBar->SetBackButton([this] { DisplayThemesOverview(); });
    // The list is filled before it is shown and the themes are hidden last, so the page is never
    // without a list.
    _modulesOverviewController->SetModules(theme->Modules);
    _view->_modulesOverviewSubview->Toggle(true);
    _view->_themesOverviewSubview->Toggle(false);
}

void HomeState::DisplayThemesOverview()
{
    _navigationBar->SetTitleKey("home_title", true);
    _navigationBar->HideBackButton();
    _view->_themesOverviewSubview->Toggle(true);
    // Set again on the way back, so that the tiles follow the progress made in the modules
    // meanwhile.
    if (Student)
        _themesOverviewController->SetThemes(Student->Programmes);
    _view->_modulesOverviewSubview->Toggle(false);
}

void HomeState::CreateStudentAvatar()
{
    StateEventChannel& states = _eventChannels->StateEventChannel;
    ProfileState* profile = nullptr;
    // The callback fills a local variable by reference, so it has to run before GetState returns;
    // the guard below reads the result at once.
    states.GetState<ProfileState>([&profile](ProfileState* state) { profile = state; });
    if (Engine::Guard::Refuses(!profile, *this, "no profile screen to wait on"))
        return;
    // Given before the switch, so that the profile already has its student when it appears.
    profile->Student = Student;
    states.SetState(profile, Animation::None);
    A::Popup()
        ->WithTitle(Localization::GetString("create_avatar_popup"))
        .WithButton(Localization::GetStringToUpper("compris"),
                    [&states, student = Student] {
                        // The action holds its own share of the student and does not touch the
                        // home, which is off the display by the time the button is pressed. The
                        // designer gets the student before it is shown.
                        states.GetState<Avatar::AvatarDesignerState>([&student](Avatar::AvatarDesignerState* designer) {
                            designer->Student = student;
                        });
                        states.SetState<Avatar::AvatarDesignerState>(Animation::FromRight);
                        A::Popup()->Dismiss();
                    })
        .Request();
}

} // namespace Sprout
