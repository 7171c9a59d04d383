#include "app/Plugins/TeacherArea/Guides/GuidePedaView.h"

#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Skills {

Engine::Template GuidePedaView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<GuidePedaState, GuidePedaView>(
        "GuidePedaState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, GuidePedaView& view) {
            Engine::SceneObject* page = scene.CreateObject("GuidePedaOverview", &root);
            page->Rect().Stretch();
            page->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
            view._guidePedaOverviewSubview = GuidePedaOverviewSubview::Build(scene, *page);
        });
}

void GuidePedaView::AddSubviews()
{
    View::AddSubviews();
    if (_guidePedaOverviewSubview)
        Subviews.push_back(_guidePedaOverviewSubview);
}

} // namespace Sprout::TeacherArea::Skills
