#pragma once

#include <string>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
}

namespace Sprout {

class SproutButton;
class SproutInputField;

// The sign-in half of the sign screen: e-mail, password, the forgotten password and the way to
// the sign-up half.
class SignInSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _signInTitle = nullptr;
    Engine::Label* _signUpTitle = nullptr;
    SproutInputField* _emailInputField = nullptr;
    SproutInputField* _passwordInputField = nullptr;
    SproutButton* _signInButton = nullptr;
    SproutButton* _forgetPassword = nullptr;
    SproutButton* _signUpButton = nullptr;

    Engine::Event<> OnSignInSelected;
    Engine::Event<> OnSignUpSelected;
    Engine::Event<> OnForgetPasswordSelected;

    // As typed.
    std::string Email() const;
    std::string Password() const;

    void SetDefaultTexts() override;
    void AddListeners() override;

private:
    std::vector<Engine::Subscription> _listeners;
};

} // namespace Sprout
