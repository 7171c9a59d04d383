#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout::TeacherArea::Settings {

class SettingsButton;

// The teacher's settings: a list of entries, each of which raises its own event when touched.
class SettingsOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    SettingsButton* _changeLanguage = nullptr;
    SettingsButton* _opinion = nullptr;
    SettingsButton* _share = nullptr;
    SettingsButton* _about = nullptr;
    SettingsButton* _terms = nullptr;
    SettingsButton* _privacy = nullptr;
    SettingsButton* _signOut = nullptr;
    SettingsButton* _dataLoad = nullptr;
    SettingsButton* _deleteAccount = nullptr;

    Engine::Event<> OnChangeLanguageSelected;
    Engine::Event<> OnOpinionSelected;
    Engine::Event<> OnShareSelected;
    Engine::Event<> OnAboutSelected;
    Engine::Event<> OnTermsSelected;
    Engine::Event<> OnPrivacySelected;
    Engine::Event<> OnSignOutSelected;
    Engine::Event<> OnDownloadAllDataLoadSelected;
    Engine::Event<> OnUserDeleteSelected;

    // The template, on the page under the navigation bar: the entries in three groups (the
    // device, the product and its pages, the account), scrolling when the window is short.
    static SettingsOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& page);

    void SetDefaultTexts() override;

protected:
    // The entries are wired once, as the subview is made.
    void Awake() override;
};

} // namespace Sprout::TeacherArea::Settings
