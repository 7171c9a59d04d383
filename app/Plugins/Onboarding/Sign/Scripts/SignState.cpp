/*
 * Sets up the sign screen and switches between its two halves. Initiliaze prepares the navigation
 * bar and gives each half its controller. After that a sign-up request slides forward, while the
 * bar's left button slides back or leaves for AuthenticationState, depending on the half in view.
 * SlideToHalf changes the button's action and the halves together, so that the two agree.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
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
    // A bar may come without a right button; a missing bar has already ended the setup above.
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _signInController = std::make_unique<SignInController>();
    // Views and channel are handed over before the Initialize calls below: the sign-in controller
    // subscribes to its view there and refuses to start without one.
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
    SlideToHalf(true);
}

void SignState::OnSignInSubviewRequested()
{
    Events().SignInSubviewRequested();
    SlideToHalf(false);
}

void SignState::SlideToHalf(bool signUp)
{
    // The halves change places as the slide starts, under the copy of the screen as it was.
    auto start = [this, signUp] {
        // The left button goes back by one step. SlideToHalf(true) points it at
        // OnSignInSubviewRequested and shows the sign-up half; a click then runs
        // SlideToHalf(false), which restores the action set in Initiliaze, so the next click
        // leaves the screen.
        if (signUp)
            _navigationBar->SetLeftButtonOnClick([this] { OnSignInSubviewRequested(); });
        else
            _navigationBar->SetLeftButtonOnClick([this] { OnBackClicked(); });
        _view->_signUpSubview->Toggle(signUp);
        _view->_signInSubview->Toggle(!signUp);
    };
    // The same start serves both directions; the choice here is only between the forward and the
    // backward transition.
    if (signUp)
        StateController::SimulateTransition(this, start, {});
    else
        StateController::SimulatePreviousTransition(this, start, {});
}

void SignState::OnBackClicked()
{
    Events().NavigationBack();
    _eventChannels->StateEventChannel.SetState<AuthenticationState>(Animation::Previous);
}

} // namespace Sprout
