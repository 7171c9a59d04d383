/*
 * Describes the homework screen as a template and registers its one subview. The template builds
 * the subview below the navigation bar and stores it in the view.
 */
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolView.h"

#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Core/Scene.h"

namespace Sprout::StudentArea {

Engine::Template HomeworkToolView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<HomeworkToolState, HomeworkToolView>(
        "HomeworkToolState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, HomeworkToolView& view) {
            view._homeworkSubview = HomeworkSubview::Build(scene, ScreenTemplate::BelowNavigationBar(scene, root, "HomeworkSubview"));
        });
}

void HomeworkToolView::AddSubviews()
{
    View::AddSubviews();
    // The subview joins the view's list only when the template has set it, so the list gets no
    // null entry from here.
    if (_homeworkSubview)
        Subviews.push_back(_homeworkSubview);
}

} // namespace Sprout::StudentArea
