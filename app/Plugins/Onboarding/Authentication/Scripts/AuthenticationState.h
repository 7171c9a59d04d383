#pragma once

#include <memory>

#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationView.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouController.h"
#include "app/Scripts/State.h"

namespace Engine {
class Image;
}

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

// The screen of everyone not signed in: a teacher goes on to sign in, a student joins their class
// with its code.
class AuthenticationState : public Sprout::State {
public:
    // Set by the template:
    AuthenticationView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;
    Engine::Image* _backgroundSprite = nullptr;

    Sprout::View* View() const override { return _view; }
    // This screen shows no tab bar.
    void ViewWillAppear() override;
    void Initiliaze() override;

private:
    std::unique_ptr<WhoAreYouController> _whoAreYouController;
};

} // namespace Sprout
