/*
 * Answers the three requests of the sign-in view. A sign-up request is passed on as an event, a
 * sign-in goes to CloudHelper once both texts pass the checks, and a forgotten password runs
 * through an input popup before the reset is asked for. Each cloud request is preceded by a
 * loading popup, and its callbacks carry on from there. View has to be set before Initialize,
 * which subscribes to its events.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignInController.h"

#include <memory>

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignInSubview.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Scripts/ValidationHelper.h"
#include "engine/Core/Guard.h"

namespace Sprout {

namespace {

constexpr float ResetSeparatorHeight = 30;

AnalyticsPlugin::Content::SignStateEvents Events() { return AnalyticsPlugin::LogEvent::SignState(); }

} // namespace

void SignInController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "SignInController", "no sign-in half to drive"))
        return;
    // The handlers capture this, so the subscriptions are held by the controller itself.
    _subscriptions.push_back(View->OnSignInSelected.Subscribe([this] { OnSignInSelected(); }));
    _subscriptions.push_back(View->OnSignUpSelected.Subscribe([this] { OnSignUpSelected(); }));
    _subscriptions.push_back(View->OnForgetPasswordSelected.Subscribe([this] { View_OnForgetPasswordSelected(); }));
    View->Toggle(true);
}

void SignInController::OnSignUpSelected() { OnSignUpSubviewRequested.Raise(); }

void SignInController::OnSignInSelected()
{
    const std::string email = View->Email();
    const std::string password = View->Password();
    // A text that fails its check ends the attempt here, before it is logged as one and before the
    // loading popup.
    if (!ValidationHelper::IsValidEmail(email) || !ValidationHelper::IsValidPassword(password))
        return;
    Events().SignInAttempt();
    A::Popup()->WithLoading().Request();
    // The typed texts stay in the fields whatever the answer, for the teacher to correct.
    CloudHelper::SignInWithEmail(
        email, password, [] { Events().SignInValidation(); },
        [](const std::string& message) {
            Events().SignInFailure();
            A::Popup()->WithDescription(message).WithBackButton().Request();
        });
}

void SignInController::View_OnForgetPasswordSelected()
{
    // Shared by two callbacks that run after this method has returned: the input field's writes
    // the text, the button's reads what was written last. It starts empty, so continuing without
    // typing passes on an empty address.
    auto address = std::make_shared<std::string>();
    A::Popup()
        ->WithTitle(Localization::GetString("forgot_password"))
        .WithInputField(Localization::GetString("placeholder_email"), [address](const std::string& text) { *address = text; }, "")
        .WithContinueButton([this, address] {
            // The input popup is dismissed first, because the next call requests the loading
            // popup.
            A::Popup()->Dismiss();
            AfterForgetPasswordSelected(*address);
        })
        .WithBackButton()
        .Request();
}

void SignInController::AfterForgetPasswordSelected(const std::string& address)
{
    A::Popup()->WithLoading().Request();
    // The answer is the same whether or not the address has an account; only a request that could
    // not be made (a malformed address, no mail service) is told as such.
    CloudHelper::ForgetPassword(
        address,
        [] {
            // The response is written as a second title, with a separator above and below it to
            // set it off from the heading and the button.
            A::Popup()
                ->WithTitle(Localization::GetString("forgot_password"))
                .WithSeparator(ResetSeparatorHeight)
                .WithTitle(Localization::GetString("forgot_password_response"))
                .WithSeparator(ResetSeparatorHeight)
                .WithDismissButton(Localization::GetString("done"))
                .Request();
        },
        [](const std::string& message) {
            A::Popup()
                ->WithTitle(Localization::GetString("forgot_password"))
                .WithDescription(message)
                .WithBackButton()
                .Request();
        });
}

} // namespace Sprout
