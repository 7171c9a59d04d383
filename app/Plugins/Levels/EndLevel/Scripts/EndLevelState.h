#pragma once

#include <memory>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsController.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeController.h"
#include "app/Plugins/Levels/LevelState.h"

namespace Sprout::Levels::EndLevelSpace {

// The End screen: the tree page, whose continue leads to the statistics page, whose continue
// finishes the level.
class EndLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    EndLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewWillAppear() override;
    void ViewDidAppear() override;

    // Made at initialisation.
    TreeController* GetTreeController() const { return _treeController.get(); }
    StatsController* GetStatsController() const { return _statsController.get(); }

private:
    void ShowTreePage(bool value);
    void OnTreeContinue();

    std::unique_ptr<TreeController> _treeController;
    std::unique_ptr<StatsController> _statsController;
};

} // namespace Sprout::Levels::EndLevelSpace
