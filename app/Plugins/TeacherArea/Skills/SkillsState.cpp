/*
 * Runs the skills screen, switching between the programmes overview and the overview of one
 * module. Initiliaze wires a controller to each subview and listens for a chosen module. Each
 * appearance reloads the programmes for the current classroom. Choosing a module fills its
 * overview, sets the back button and swaps the subviews; going back undoes this. The remembered
 * classroom decides whether an open module survives the screen's next appearance.
 */
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Guard.h"

namespace Sprout::TeacherArea::Skills {

namespace {
using AnalyticsPlugin::LogEvent;
}

void SkillsState::Initiliaze()
{
    State::Initiliaze();
    // Returning here leaves both controllers null, which the later methods take as the sign that
    // the screen was not set up.
    if (Engine::Guard::Refuses(!_view || !_navigationBar, *this, "the template left the view or the bar unset"))
        return;
    _navigationBar->SetTitleKey("skills_title", true);
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _skillsOverviewController = std::make_unique<SkillsOverviewController>();
    // The view is assigned before Initialize below, which uses it to set the starting visibility.
    _skillsOverviewController->View = _view->_skillsOverviewSubview;
    _moduleOverviewController = std::make_unique<ModuleOverviewController>();
    _moduleOverviewController->View = _view->_moduleOverviewSubview;
    if (_view->_skillsOverviewSubview)
        Listen(_view->_skillsOverviewSubview->OnModuleSelected,
               [this](const std::shared_ptr<ModuleData>& moduleData) { SkillsOverview_OnModuleSelected(moduleData); });
    _skillsOverviewController->Initialize();
    _moduleOverviewController->Initialize();
}

void SkillsState::ViewWillAppear()
{
    State::ViewWillAppear();
    // Past this check the view and the navigation bar are known to be set, as the controllers are
    // made only after both were found.
    if (!_skillsOverviewController)
        return;
    // A module chosen among another classroom's programmes may not be taught to this one.
    if (_moduleClassroom.lock() != classroom) {
        // With no module open the weak pointer is empty, so any chosen classroom also lands here
        // and the overview is simply shown again. A module opened for the same classroom stays
        // open with its back button.
        _navigationBar->HideBackButton();
        ToggleSubviews(true);
    }
    if (_view->_skillsOverviewSubview)
        _view->_skillsOverviewSubview->ToggleNoClassroom(!classroom);
    // Without a classroom an empty list is passed, which clears the blocks left from the previous
    // one.
    _skillsOverviewController->SetProgrammes(classroom ? GameGenericData::FilteredProgramData(classroom->GetCycleMask())
                                                       : std::vector<std::shared_ptr<Programme>>{});
}

void SkillsState::SkillsOverview_OnModuleSelected(const std::shared_ptr<ModuleData>& moduleData)
{
    if (!moduleData || !_moduleOverviewController)
        return;
    LogEvent::SkillsState().ModuleSelected(*moduleData);
    // The texts are filled in before the subview is shown, so the previous module's texts do not
    // appear.
    _moduleOverviewController->SetModule(*moduleData);
    // Compared with the current classroom at the next appearance; held weakly, so it does not keep
    // the classroom alive.
    _moduleClassroom = classroom;
    _navigationBar->SetBackButton([this] { DisplaySkillsOverview(); });
    ToggleSubviews(false);
}

void SkillsState::DisplaySkillsOverview()
{
    LogEvent::SkillsState().ModuleOverviewBackSelected();
    // Marks that no module is open any more.
    _moduleClassroom.reset();
    if (_navigationBar)
        _navigationBar->HideBackButton();
    ToggleSubviews(true);
}

// The two subviews always get opposite values, since they occupy the same place.
void SkillsState::ToggleSubviews(bool skillsOverview)
{
    if (!_view)
        return;
    if (_view->_skillsOverviewSubview)
        _view->_skillsOverviewSubview->Toggle(skillsOverview);
    if (_view->_moduleOverviewSubview)
        _view->_moduleOverviewSubview->Toggle(!skillsOverview);
}

} // namespace Sprout::TeacherArea::Skills
