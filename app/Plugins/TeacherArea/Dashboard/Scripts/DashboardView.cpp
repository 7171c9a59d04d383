#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardView.h"

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"

namespace Sprout {

Engine::Template DashboardView::Template(EventChannels* channels)
{
    Engine::Template screen = ScreenTemplate::MakeWith<DashboardState, DashboardView>(
        "DashboardState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, DashboardView& view) {
            Engine::SceneObject* area = scene.CreateObject("ClassOverviewSubview", &root);
            area->Rect().Stretch();
            area->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
            view._classOverviewSubview = ClassOverviewSubview::Build(scene, *area);
        });
    return {screen.name, [screen](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* root = screen.build(scene, parent);
                // Both pictures are set before the screen's components wake.
                auto* state = root->GetComponent<DashboardState>();
                state->_manageClassroomSprite = Engine::Sprite::Load("Pictures/Icons/classrooms.svg");
                state->_createStudentSprite = Engine::Sprite::Load("Pictures/Icons/add_student.svg");
                return root;
            }};
}

void DashboardView::AddSubviews()
{
    View::AddSubviews();
    if (_classOverviewSubview)
        Subviews.push_back(_classOverviewSubview);
}

} // namespace Sprout
