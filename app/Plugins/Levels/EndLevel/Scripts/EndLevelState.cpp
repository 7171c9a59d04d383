/*
 * Drives the two pages of the End screen, which take turns on show. Initiliaze makes a controller
 * for each page and wires the continue buttons: the tree's leads to the statistics, and theirs
 * calls OnCompleted. Each appearance starts again from the tree page.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"

#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::EndLevelSpace {

void EndLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    // After a refusal both controllers stay null, which is why EndLevel::Load tests them before
    // use.
    if (Engine::Guard::Refuses(!_view || !_view->_treeSubview || !_view->_statsSubview, *this, "the End screen has no pages"))
        return;
    _treeController = std::make_unique<TreeController>(_view->_treeSubview);
    _statsController = std::make_unique<StatsController>(_view->_statsSubview);
    Listen(_view->_treeSubview->OnContinueSelected, [this] { OnTreeContinue(); });
    Listen(_view->_statsSubview->OnContinueSelected, [this] {
        if (OnCompleted)
            OnCompleted(0);
    });
    _treeController->Initialize();
    _statsController->Initialize();
    ShowTreePage(true);
}

void EndLevelState::ViewWillAppear()
{
    LevelState::ViewWillAppear();
    ShowTreePage(true);
}

void EndLevelState::ViewDidAppear()
{
    LevelState::ViewDidAppear();
    if (!_view || !_view->_treeSubview || !_view->_statsSubview)
        return;
    // The sprite the animation returns is also given to the statistics page, so that its smaller
    // tree matches the one just grown.
    std::shared_ptr<Engine::Sprite> grown = _view->_treeSubview->AnimateTree();
    if (Engine::Image* tree = _view->_statsSubview->_treeImage)
        tree->SetSprite(grown);
}

void EndLevelState::ShowTreePage(bool value)
{
    if (!_view)
        return;
    if (_view->_treeSubview)
        _view->_treeSubview->Toggle(value);
    if (_view->_statsSubview)
        _view->_statsSubview->Toggle(!value);
}

void EndLevelState::OnTreeContinue()
{
    SetNavigationTitleKey("stats_navigation_title", true);
    ShowTreePage(false);
    // Started after the switch, so that the progress moves while its page is on show.
    if (_statsController)
        _statsController->AnimateProgression();
}

} // namespace Sprout::Levels::EndLevelSpace
