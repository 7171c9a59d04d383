/*
 * Builds the dashboard screen, places the class, student and module overviews in the area below
 * the navigation bar, and adds them to the view's list of subviews. The inner build callback
 * stores the three overview pointers on the view, and an outer template wraps that build to put
 * the pictures on the state. AddSubviews reads the same pointers, so it has to run after the
 * build.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewSubview.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"

namespace Sprout {

Engine::Template DashboardView::Template(EventChannels* channels)
{
    Engine::Template screen = ScreenTemplate::MakeWith<DashboardState, DashboardView>(
        "DashboardState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, DashboardView& view) {
            // The overviews take the same place, one at a time.
            auto area = [&](const char* name) -> Engine::SceneObject& { return ScreenTemplate::BelowNavigationBar(scene, root, name); };
            view._classOverviewSubview = ClassOverviewSubview::Build(scene, area("ClassOverviewSubview"));
            view._studentOverviewSubview = StudentOverviewSubview::Build(scene, area("StudentOverviewSubview"));
            view._moduleOverviewSubview = ModuleOverview::ModuleOverviewSubview::Build(scene, area("ModuleOverviewSubview"));
        });
    // The inner template is captured by copy, so the returned one stays usable after this function
    // ends. It keeps the same name and adds a step after the inner build.
    return {screen.name, [screen](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* root = screen.build(scene, parent);
                // Both pictures are set before the screen's components wake.
                auto* state = root->GetComponent<DashboardState>();
                state->_manageClassroomSprite = Engine::Sprite::Load("Pictures/Icons/classrooms.svg");
                state->_createStudentSprite = Engine::Sprite::Load("Pictures/Icons/add_student.svg");
                state->_backSprite = Engine::Sprite::Load("Pictures/Icons/back.svg");
                return root;
            }};
}

void DashboardView::AddSubviews()
{
    View::AddSubviews();
    // A pointer the build left null is skipped, so Subviews gets no null entry from here.
    for (Subview* subview : std::initializer_list<Subview*>{_classOverviewSubview, _studentOverviewSubview, _moduleOverviewSubview}) {
        if (subview)
            Subviews.push_back(subview);
    }
}

} // namespace Sprout
