/*
 * Describes the profile screen as a template and registers its content. The function given to the
 * template builds the page under the navigation bar and stores the subview in the view, where
 * AddSubviews finds it.
 */
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileView.h"

#include "app/Plugins/StudentArea/Profile/Scripts/ProfileOverviewSubview.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Scripts/ScreenTemplate.h"
#include "engine/Core/Scene.h"

namespace Sprout {

Engine::Template ProfileView::Template(EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ProfileState, ProfileView>(
        "ProfileState", true, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ProfileView& view) {
            Engine::SceneObject* page = ScreenTemplate::PageUnderNavigationBar(scene, root, "ProfileOverview");
            view._profileOverviewSubview = ProfileOverviewSubview::Build(scene, *page);
        });
}

void ProfileView::AddSubviews()
{
    View::AddSubviews();
    // A view whose page was not built adds nothing, which keeps a null pointer out of the list.
    if (_profileOverviewSubview)
        Subviews.push_back(_profileOverviewSubview);
}

} // namespace Sprout
