#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::TeacherArea::Skills {

class GuidePedaOverviewController;

// The teacher guides, fifth tab of the teacher tab bar: the same list for every classroom.
class GuidePedaState : public Sprout::State {
public:
    // Set by the template:
    GuidePedaView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The classroom last selected on the dashboard, handed over by the teacher tab bar; the
    // guides are the same whatever it is.
    std::shared_ptr<Sprout::Classroom> classroom;

    GuidePedaState();
    ~GuidePedaState() override;

    Sprout::View* View() const override { return _view; }
    // The title and the controller, once.
    void Initiliaze() override;
    // Lists every enabled programme anew.
    void ViewWillAppear() override;

private:
    // Opens a touched guide or document in the browser; an empty address opens nothing.
    void PdfOverview_OnModuleSelected(const std::string& url);

    std::unique_ptr<GuidePedaOverviewController> _guidePedaOverviewController;
};

} // namespace Sprout::TeacherArea::Skills
