#pragma once

#include <string>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {

class SignInSubview;

// Signs a teacher in, or mails them a password reset. A signed-in teacher reaches the dashboard
// through the loader, not through this screen.
class SignInController : public SubviewController {
public:
    SignInSubview* View = nullptr;

    Engine::Event<> OnSignUpSubviewRequested;

    void Initialize() override;

private:
    void OnSignInSelected();
    void OnSignUpSelected();
    void View_OnForgetPasswordSelected();
    void AfterForgetPasswordSelected(const std::string& address);

    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout
