#pragma once

#include <memory>

#include "app/Plugins/Onboarding/Sign/Scripts/SignInController.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignUpController.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

// The teacher's entry: the sign-in half, and the sign-up half it slides to. It never opens the
// dashboard itself; the loader does, once the account is signed in.
class SignState : public Sprout::State {
public:
    // Set by the template:
    SignView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

private:
    void OnSignUpSubviewRequested();
    void OnSignInSubviewRequested();
    void OnBackClicked();
    // Forward to the sign-up half, or back to the sign-in half.
    void SlideToHalf(bool signUp);

    std::unique_ptr<SignInController> _signInController;
    std::unique_ptr<SignUpController> _signUpController;
    Engine::Subscription _signUpRequested;
};

} // namespace Sprout
