#pragma once

#include <memory>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout::Avatar {
class AvatarChoices;
class AvatarView;
}

namespace Sprout::TeacherArea::Settings {
class SettingsButton;
}

namespace Sprout {

// The child's profile: their avatar, then an entry each to change it, to change the language and
// to sign out, each of which raises its own event when touched.
class ProfileOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Avatar::AvatarView* _avatarView = nullptr;
    TeacherArea::Settings::SettingsButton* _changeAvatar = nullptr;
    TeacherArea::Settings::SettingsButton* _changeLanguage = nullptr;
    TeacherArea::Settings::SettingsButton* _signOut = nullptr;

    Engine::Event<> OnChangeAvatarSelected;
    Engine::Event<> OnChangeLanguageSelected;
    Engine::Event<> OnSignOutSelected;

    // The template, on the page under the navigation bar: the avatar on a card above the
    // entries, scrolling when the window is short.
    static ProfileOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& page);

    void SetDefaultTexts() override;
    // Draws other choices (the avatar view follows their changes).
    void SetAvatarChoices(std::shared_ptr<Avatar::AvatarChoices> choices);

protected:
    // The entries are wired once, as the subview is made.
    void Awake() override;
};

} // namespace Sprout
