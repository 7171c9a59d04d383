#pragma once

#include <memory>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewController.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewController.h"
#include "app/Plugins/TeacherArea/Responses/ResponsesView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::TeacherArea::Responses {

// What the class answered: the classroom's programmes with the modules whose levels keep
// answers, and in their place a chosen module's results, the bar's left button leading back.
class ResponsesState : public Sprout::State {
public:
    // Set by the template:
    ResponsesView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // The classroom last selected on the dashboard, handed over by the teacher tab bar; none
    // before the dashboard announced one.
    std::shared_ptr<Sprout::Classroom> Classroom;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewWillAppear() override;

    // The programmes overview; also the module overview's way back.
    void DisplayResponsesOverview();
    void ResponsesOverview_OnModuleSelected(const std::shared_ptr<ModuleData>& moduleData,
                                            const std::shared_ptr<Sprout::Classroom>& classroom);

private:
    std::unique_ptr<ResponsesOverviewController> _responsesOverviewController;
    std::unique_ptr<ResponseModuleOverviewController> _responseModuleOverviewController;
    // The classroom whose results the module overview shows.
    std::weak_ptr<Sprout::Classroom> _moduleClassroom;
};

} // namespace Sprout::TeacherArea::Responses
