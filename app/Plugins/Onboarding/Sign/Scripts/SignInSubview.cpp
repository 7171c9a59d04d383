/*
 * Hands out the typed texts and turns clicks on the three buttons into events, leaving what
 * follows to whoever subscribes. The texts are read from the fields at each call, so nothing has
 * to be kept in step with the typing.
 */
#include "app/Plugins/Onboarding/Sign/Scripts/SignInSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "engine/Core/Guard.h"

namespace Sprout {

// A field that was not set reads as an empty text.
std::string SignInSubview::Email() const { return _emailInputField ? _emailInputField->GetInputFieldText() : std::string(); }

std::string SignInSubview::Password() const
{
    return _passwordInputField ? _passwordInputField->GetInputFieldText() : std::string();
}

void SignInSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    // Checked here because this method, unlike AddListeners, has no guard that returns first.
    if (_forgetPassword)
        _forgetPassword->SetText(Localization::GetString("forgot_password"));
}

void SignInSubview::AddListeners()
{
    Subview::AddListeners();
    if (Engine::Guard::Refuses(!_signInButton || !_forgetPassword || !_signUpButton, *this, "no buttons"))
        return;
    _listeners.push_back(_signInButton->OnClicked.Subscribe([this] { OnSignInSelected.Raise(); }));
    _listeners.push_back(_signUpButton->OnClicked.Subscribe([this] { OnSignUpSelected.Raise(); }));
    _listeners.push_back(_forgetPassword->OnClicked.Subscribe([this] { OnForgetPasswordSelected.Raise(); }));
}

} // namespace Sprout
