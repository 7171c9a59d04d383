/*
 * Builds the settings screen and lists its one subview. Template's callback puts the settings list
 * on a page under the navigation bar and stores it in the view, where AddSubviews picks it up.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsView.h"

#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsOverviewSubview.h"
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Settings {

Engine::Template SettingsView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<SettingsState, SettingsView>(
        "SettingsState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, SettingsView& view) {
            Engine::SceneObject* page = ScreenTemplate::PageUnderNavigationBar(scene, root, "SettingsOverview");
            view._settingsOverviewSubview = SettingsOverviewSubview::Build(scene, *page);
        });
}

void SettingsView::AddSubviews()
{
    View::AddSubviews();
    // Stays null if the template's callback has not run; nothing is then added.
    if (_settingsOverviewSubview)
        Subviews.push_back(_settingsOverviewSubview);
}

} // namespace Sprout::TeacherArea::Settings
