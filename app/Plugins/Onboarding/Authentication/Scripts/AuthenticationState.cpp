#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Image.h"

namespace Sprout {

void AuthenticationState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestHide();
}

void AuthenticationState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_eventChannels, *this, "no view or channels"))
        return;
    if (_navigationBar) {
        _navigationBar->SetTitleKey("authentication_title", true);
        // Nobody is signed in: there is nowhere to go back to or to close.
        _navigationBar->HideBackButton();
        if (_navigationBar->_rightButton)
            _navigationBar->_rightButton->Hide();
    }
    // The screen's background, unless the template gave another picture to tint.
    Engine::Image* background = _backgroundSprite ? _backgroundSprite : _view->_backgroundImage;
    // Until the application data is there, the house background stays.
    if (const std::shared_ptr<AppData> appData = GameGenericData::AppData(); background && appData)
        background->SetColor(appData->BackgroundColor());
    _whoAreYouController = std::make_unique<WhoAreYouController>();
    _whoAreYouController->View = _view->_whoAreYouSubview;
    _whoAreYouController->StateEventChannel = &_eventChannels->StateEventChannel;
    _whoAreYouController->StudentEventChannel = &_eventChannels->StudentEventChannel;
    _whoAreYouController->TabBarEventChannel = &_eventChannels->TabBarEventChannel;
    _whoAreYouController->Timer = this;
    _whoAreYouController->Initialize();
}

} // namespace Sprout
