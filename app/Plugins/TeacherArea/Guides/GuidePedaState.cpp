/*
 * Connects the guides screen's parts. Initiliaze sets up the navigation bar once, creates the
 * controller and listens for touched addresses; ViewWillAppear then hands the programmes over at
 * each appearance. An address comes back from the subview's event and is opened in the browser.
 */
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewController.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"
#include "app/Scripts/GameGenericData.h"
#include "engine/Core/Guard.h"
#include "engine/Platform/Browser.h"

namespace Sprout::TeacherArea::Skills {

// Defined here, where the controller is a complete type: the header only declares it, and
// destroying the unique_ptr needs the full class.
GuidePedaState::GuidePedaState() = default;
GuidePedaState::~GuidePedaState() = default;

void GuidePedaState::Initiliaze()
{
    State::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_navigationBar, *this, "no view or navigation bar"))
        return;
    _navigationBar->SetTitleKey("guidepeda_title", true);
    // A tab: nothing to go back to or to close.
    _navigationBar->HideBackButton();
    if (_navigationBar->_rightButton)
        _navigationBar->_rightButton->Hide();
    _guidePedaOverviewController = std::make_unique<GuidePedaOverviewController>();
    _guidePedaOverviewController->View = _view->_guidePedaOverviewSubview;
    if (_view->_guidePedaOverviewSubview)
        Listen(_view->_guidePedaOverviewSubview->OnPdfSelected, [this](const std::string& url) { PdfOverview_OnModuleSelected(url); });
    _guidePedaOverviewController->Initialize();
}

void GuidePedaState::ViewWillAppear()
{
    State::ViewWillAppear();
    // The controller is missing if Initiliaze refused to go on, and nothing is listed then.
    if (_guidePedaOverviewController)
        _guidePedaOverviewController->SetProgrammes(GameGenericData::FilteredProgramData(0));
}

void GuidePedaState::PdfOverview_OnModuleSelected(const std::string& url)
{
    if (!url.empty())
        Engine::Browser::OpenUrl(url);
}

} // namespace Sprout::TeacherArea::Skills
