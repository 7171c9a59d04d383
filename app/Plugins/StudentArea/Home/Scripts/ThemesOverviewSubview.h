#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"

namespace Sprout {

class SessionWrapper;
class ThemeWrapperBis;

// The themes mode of the home: one section per programme, each with the tiles of its themes.
class ThemesOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    // Holds the sections.
    Engine::SceneObject* _content = nullptr;
    Engine::Template _sessionTemplate;
    Engine::Template _themeWrapperBisTemplate;

    // Destroys every section, the last first.
    void Clear();
    // A new section at the end of the list.
    SessionWrapper* InstantiateSessionWrapper();
    // A new tile at the end of that container.
    ThemeWrapperBis* InstantiateThemeWrapper(Engine::SceneObject* parent);
};

} // namespace Sprout
