#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignInSubview.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpSubview.h"
#include "app/Scripts/StateController.h"
#include "engine/Core/Guard.h"

namespace Sprout {

namespace {

AnalyticsPlugin::Content::SignStateEvents Events() { return AnalyticsPlugin::LogEvent::SignState(); }

} // namespace

void SignState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_navigationBar || !_eventChannels, *this, "no view, bar or channels"))
        return;
    _navigationBar->SetTitleKey("authentication_title", true);
    _navigationBar->SetLeftButtonOnClick([this] { OnBackClicked(); });
    _signInController = std::make_unique<SignInController>();
    _signInController->View = _view->_signInSubview;
    _signUpController = std::make_unique<SignUpController>();
    _signUpController->View = _view->_signUpSubview;
    _signUpController->TabBarEventChannel = &_eventChannels->TabBarEventChannel;
    _signUpRequested = _signInController->OnSignUpSubviewRequested.Subscribe([this] { OnSignUpSubviewRequested(); });
    _signInController->Initialize();
    _signUpController->Initialize();
}

void SignState::OnSignUpSubviewRequested()
{
    Events().SignUpSubviewRequested();
    StateController::SimulateTransition(
        this,
        [this] {
            _navigationBar->SetLeftButtonOnClick([this] { OnSignInSubviewRequested(); });
            _view->_signUpSubview->Toggle(true);
            _view->_signInSubview->Toggle(false);
        },
        {});
}

void SignState::OnSignInSubviewRequested()
{
    Events().SignInSubviewRequested();
    StateController::SimulatePreviousTransition(
        this,
        [this] {
            _navigationBar->SetLeftButtonOnClick([this] { OnBackClicked(); });
            _view->_signInSubview->Toggle(true);
            _view->_signUpSubview->Toggle(false);
        },
        {});
}

void SignState::OnBackClicked()
{
    Events().NavigationBack();
    _eventChannels->StateEventChannel.SetState<AuthenticationState>(Animation::Previous);
}

} // namespace Sprout
