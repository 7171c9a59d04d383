/*
 * Builds the responses screen and lists its parts. Template passes ScreenTemplate a callback that
 * builds both overviews under the navigation bar and stores them in the view's two pointers.
 * AddSubviews later reads those pointers to fill Subviews, so it finds only what the callback has
 * already set.
 */
#include "app/Plugins/TeacherArea/Responses/ResponsesView.h"

#include <initializer_list>

#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout::TeacherArea::Responses {

Engine::Template ResponsesView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ResponsesState, ResponsesView>(
        "ResponsesState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ResponsesView& view) {
            // The overviews take the same place, one at a time.
            auto area = [&](const char* name) -> Engine::SceneObject& { return ScreenTemplate::BelowNavigationBar(scene, root, name); };
            view._responsesOverviewSubview = ResponsesOverviewSubview::Build(scene, area("ResponsesOverviewSubview"));
            view._responseModuleOverviewSubview = ResponseModuleOverviewSubview::Build(scene, area("ResponseModuleOverviewSubview"));
        });
}

void ResponsesView::AddSubviews()
{
    View::AddSubviews();
    // The list's type is spelled out because the two pointers differ in type, so a plain braced
    // list could not deduce one. A null entry is skipped.
    for (Subview* subview : std::initializer_list<Subview*>{_responsesOverviewSubview, _responseModuleOverviewSubview}) {
        if (subview)
            Subviews.push_back(subview);
    }
}

} // namespace Sprout::TeacherArea::Responses
