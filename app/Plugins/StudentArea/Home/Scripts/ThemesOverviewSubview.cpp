/*
 * Provides the steps from which the themes page is built: emptying it, adding a section, adding a
 * tile and showing the text for an empty page. A section has to exist before its tiles, since its
 * container is the parent they are given.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/StudentArea/Home/Scripts/SessionWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"

namespace Sprout {

void ThemesOverviewSubview::Clear() { GetScene().DestroyChildren(_content); }

void ThemesOverviewSubview::SetDefaultTexts()
{
    if (_noProgrammeText)
        _noProgrammeText->SetText(Localization::GetString("home_no_programme"));
}

void ThemesOverviewSubview::ShowNoProgramme(bool show)
{
    // Switches the label's object and leaves its text alone, so this and SetDefaultTexts can run
    // in either order.
    if (_noProgrammeText)
        _noProgrammeText->Object().SetActive(show);
}

SessionWrapper* ThemesOverviewSubview::InstantiateSessionWrapper()
{
    // A refusal gives null, which the caller has to check before using the section.
    if (Engine::Guard::Refuses(!_content || !_sessionTemplate, *this, "no content or section template"))
        return nullptr;
    return GetScene().InstantiateWith<SessionWrapper>(_sessionTemplate, _content);
}

ThemeWrapperBis* ThemesOverviewSubview::InstantiateThemeWrapper(Engine::SceneObject* parent)
{
    // The parent is checked as well, because a section's container is a plain pointer that starts
    // as null.
    if (Engine::Guard::Refuses(!parent || !_themeWrapperBisTemplate, *this, "no tile container or tile template"))
        return nullptr;
    return GetScene().InstantiateWith<ThemeWrapperBis>(_themeWrapperBisTemplate, parent);
}

} // namespace Sprout
