/*
 * Places the guides' column on its screen. Template builds the page and stores the subview in the
 * view, and AddSubviews registers it from there, so the pointer must be set before AddSubviews
 * runs.
 */
#include "app/Plugins/TeacherArea/Guides/GuidePedaView.h"

#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Skills {

Engine::Template GuidePedaView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<GuidePedaState, GuidePedaView>(
        "GuidePedaState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, GuidePedaView& view) {
            Engine::SceneObject* page = ScreenTemplate::PageUnderNavigationBar(scene, root, "GuidePedaOverview");
            view._guidePedaOverviewSubview = GuidePedaOverviewSubview::Build(scene, *page);
        });
}

void GuidePedaView::AddSubviews()
{
    View::AddSubviews();
    // The check keeps a null entry out of Subviews when no column was built.
    if (_guidePedaOverviewSubview)
        Subviews.push_back(_guidePedaOverviewSubview);
}

} // namespace Sprout::TeacherArea::Skills
