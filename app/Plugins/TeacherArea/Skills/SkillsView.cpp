/*
 * Assembles the skills screen from a state, a view and two subviews laid over the same area below
 * the navigation bar. The template stores both subviews in the view, where the state finds them
 * for its controllers, and AddSubviews enters them in the view's list of subviews.
 */
#include "app/Plugins/TeacherArea/Skills/SkillsView.h"

#include <initializer_list>

#include "app/Plugins/TeacherArea/Skills/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Skills/SkillsOverviewSubview.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Skills {

Engine::Template SkillsView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<SkillsState, SkillsView>(
        "SkillsState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, SkillsView& view) {
            // The overviews take the same place, one at a time.
            auto area = [&](const char* name) -> Engine::SceneObject& { return ScreenTemplate::BelowNavigationBar(scene, root, name); };
            // Each subview gets an area object of its own, so that one can be hidden without the
            // other.
            view._skillsOverviewSubview = SkillsOverviewSubview::Build(scene, area("SkillsOverviewSubview"));
            view._moduleOverviewSubview = ModuleOverviewSubview::Build(scene, area("ModuleOverviewSubview"));
        });
}

void SkillsView::AddSubviews()
{
    View::AddSubviews();
    // The two types differ, so the list names their common base explicitly; a subview that was not
    // built is left out.
    for (Subview* subview : std::initializer_list<Subview*>{_skillsOverviewSubview, _moduleOverviewSubview}) {
        if (subview)
            Subviews.push_back(subview);
    }
}

} // namespace Sprout::TeacherArea::Skills
