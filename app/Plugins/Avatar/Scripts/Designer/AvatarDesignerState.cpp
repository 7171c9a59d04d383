/*
 * Connects the avatar designer's controller to the navigation bar, the student and the cloud.
 * Initiliaze makes the controller and its subscriptions, and each showing then hands it the
 * student's data before Setup runs. Closing only switches to the profile state; the saving hangs
 * on ViewWillDisappear.
 */
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerController.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"
#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout::Avatar {

AvatarDesignerState::AvatarDesignerState() = default;
AvatarDesignerState::~AvatarDesignerState() = default;

void AvatarDesignerState::Initiliaze()
{
    State::Initiliaze();
    // After a refusal the controller stays null, which ViewWillAppear and Progression both test
    // before using it.
    if (Engine::Guard::Refuses(!_view || !_view->DesignerSubview() || !_navigationBar || !_eventChannels, *this,
                               "no view, page, navigation bar or channels"))
        return;
    // The page has its own back button; the close button waits for a child who has an avatar.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _designerController = std::make_unique<DesignerController>();
    _designerController->View = _view->DesignerSubview();
    // Both subscriptions are in place before Initialize runs, so a title or close request raised
    // during it is heard. Their handlers capture this, and the subscriptions are held as members
    // beside the controller.
    _titleRequested = _designerController->OnNavigationTitleRequested.Subscribe(
        [this](const std::string& key) { _navigationBar->SetTitleKey(key, true); });
    _closeRequested = _designerController->OnCloseRequested.Subscribe([this] { Close(); });
    _designerController->Initialize();
}

void AvatarDesignerState::ViewWillAppear()
{
    State::ViewWillAppear();
    // The designer never sits above a tab bar, whoever opens it.
    if (_eventChannels)
        _eventChannels->TabBarEventChannel.RequestHide();
    if (Engine::Guard::Refuses(!Student || !_designerController, *this, "no student or not initialised"))
        return;
    // The controller's inputs are all set before Setup, which starts the showing from them.
    _designerController->IsAvatarCreated = Student->IsAvatarCreated;
    _designerController->ChildAvatar = _avatarSelector.GetAvatar(Student->IsBoy());
    _designerController->AvatarChoices = Student->AvatarChoices;
    _designerController->Setup();
    // Save turns this flag on when the screen is first left, so a new child sees no close button
    // the first time but gets one on a later showing.
    if (Student->IsAvatarCreated)
        _navigationBar->SetCloseButton([this] { Close(); });
}

void AvatarDesignerState::ViewWillDisappear()
{
    State::ViewWillDisappear();
    Save();
}

int AvatarDesignerState::Progression() const { return _designerController ? _designerController->Progression() : 0; }

void AvatarDesignerState::Close()
{
    if (_eventChannels)
        _eventChannels->StateEventChannel.SetState<ProfileState>(Animation::None);
}

void AvatarDesignerState::Save()
{
    if (!Student)
        return;
    // Set on the student at once, without waiting for the write to finish.
    Student->IsAvatarCreated = true;
    Cloud::Map choices;
    // Copies each key with its index into the map type the cloud document takes.
    for (const auto& [key, index] : Student->AvatarChoices->GetChoicesAsDictionary())
        choices.emplace(key, index);
    // One write: the document never says "created" beside older choices.
    CloudSaver::SaveToStudentDocument(*Student, Cloud::Map{{Constants::AvatarChoices::IS_AVATAR_CREATED, true},
                                                           {Constants::AvatarChoices::AVATAR_CHOICES, std::move(choices)}})
        .ContinueWith([](const Cloud::Task<void>& saved) {
            // This callback captures nothing, so it does not depend on the screen still being
            // there when the write ends.
            if (saved.IsCompleted())
                return;
            Engine::Log::Error("The avatar could not be saved: " + saved.Error());
            A::Popup()->WithTitle(Localization::GetString("avatar_save_failed")).WithDismissButton(Localization::GetStringToUpper("compris")).Request();
        });
}

} // namespace Sprout::Avatar
