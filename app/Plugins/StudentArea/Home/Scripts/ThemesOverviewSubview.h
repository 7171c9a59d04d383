#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
}

namespace Sprout {

class SessionWrapper;
class ThemeWrapperBis;

// The themes mode of the home: one section per programme, each with the tiles of its themes, or
// a word for the child when there is none.
class ThemesOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    // Holds the sections.
    Engine::SceneObject* _content = nullptr;
    Engine::Template _sessionTemplate;
    Engine::Template _themeWrapperBisTemplate;
    // Says that nothing is there to play yet; hidden while a section is.
    Engine::Label* _noProgrammeText = nullptr;

    void SetDefaultTexts() override;
    void ShowNoProgramme(bool show);

    // Destroys every section, the last first.
    void Clear();
    // A new section at the end of the list.
    SessionWrapper* InstantiateSessionWrapper();
    // A new tile at the end of that container.
    ThemeWrapperBis* InstantiateThemeWrapper(Engine::SceneObject* parent);
};

} // namespace Sprout
