/*
 * Switches the responses screen between the list of programmes and one module's results.
 * Initiliaze makes a controller for each, connects the list's choice of a module to
 * ResponsesOverview_OnModuleSelected and shows the list. That handler fills and shows the results,
 * and the back button returns through DisplayResponsesOverview. _moduleClassroom is set on
 * entering a module and reset on the way back, which lets ViewWillAppear tell whether the results
 * still fit the current Classroom.
 */
#include "app/Plugins/TeacherArea/Responses/ResponsesState.h"

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Guard.h"

namespace Sprout::TeacherArea::Responses {

void ResponsesState::Initiliaze()
{
    State::Initiliaze();
    // On refusal the controllers stay null, and the later methods test for that before they do
    // anything with them.
    if (Engine::Guard::Refuses(!_view || !_navigationBar, *this, "the template left the view or the bar unset"))
        return;
    _responsesOverviewController = std::make_unique<ResponsesOverviewController>();
    _responsesOverviewController->View = _view->_responsesOverviewSubview;
    _responseModuleOverviewController = std::make_unique<ResponseModuleOverviewController>();
    _responseModuleOverviewController->View = _view->_responseModuleOverviewSubview;
    if (_view->_responsesOverviewSubview)
        Listen(_view->_responsesOverviewSubview->OnModuleSelected,
               [this](const std::shared_ptr<ModuleData>& moduleData, const std::shared_ptr<Sprout::Classroom>& classroom) {
                   ResponsesOverview_OnModuleSelected(moduleData, classroom);
               });
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    // Both views were handed over above, because Initialize already toggles them: the list on, the
    // results off.
    _responsesOverviewController->Initialize();
    _responseModuleOverviewController->Initialize();
    DisplayResponsesOverview();
}

// With no module open, _moduleClassroom gives null, so a set Classroom counts as different and the
// list is simply displayed again. With the same classroom an open module stays up, with the counts
// made when it was chosen.
void ResponsesState::ViewWillAppear()
{
    State::ViewWillAppear();
    if (!_responsesOverviewController)
        return;
    // A module's results belong to the classroom they were counted for: another classroom on
    // the dashboard since then brings the programmes back.
    if (_moduleClassroom.lock() != Classroom)
        DisplayResponsesOverview();
    // The list is refreshed even while a module's results are showing, so it is current when the
    // user goes back.
    _responsesOverviewController->SetProgrammes(
        Classroom ? GameGenericData::FilteredProgramData(Classroom->GetCycleMask()) : std::vector<std::shared_ptr<Programme>>{}, Classroom);
}

void ResponsesState::DisplayResponsesOverview()
{
    if (!_navigationBar || !_view)
        return;
    _moduleClassroom.reset();
    _navigationBar->HideBackButton();
    if (_view->_responsesOverviewSubview)
        _view->_responsesOverviewSubview->Toggle(true);
    if (_view->_responseModuleOverviewSubview)
        _view->_responseModuleOverviewSubview->Toggle(false);
    _navigationBar->SetTitleKey("responses_title", true);
}

void ResponsesState::ResponsesOverview_OnModuleSelected(const std::shared_ptr<ModuleData>& moduleData,
                                                        const std::shared_ptr<Sprout::Classroom>& classroom)
{
    // The view and the bar need no check here: the controller exists only if Initiliaze found
    // both.
    if (!moduleData || !classroom || !_responseModuleOverviewController)
        return;
    // The results are filled before their view is shown, so it doesn't come up with the previous
    // module's blocks.
    _responseModuleOverviewController->SetModule(*moduleData, *classroom);
    _moduleClassroom = classroom;
    _navigationBar->SetBackButton([this] { DisplayResponsesOverview(); });
    // The title's key is built from the module's prefix: "A_B" gives "A_B_title".
    _navigationBar->SetTitleKey(moduleData->Prefix() + "_title", true);
    if (_view->_responseModuleOverviewSubview)
        _view->_responseModuleOverviewSubview->Toggle(true);
    if (_view->_responsesOverviewSubview)
        _view->_responsesOverviewSubview->Toggle(false);
}

} // namespace Sprout::TeacherArea::Responses
