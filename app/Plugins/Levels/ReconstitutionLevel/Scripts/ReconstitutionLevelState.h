#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

class ReconstitutionLevelData;

// The face screen: the view plays, the state gives its title and its points on.
class ReconstitutionLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ReconstitutionLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Starts the level afresh on its first question.
    void SetData(std::shared_ptr<ReconstitutionLevelData> data);

private:
    std::shared_ptr<ReconstitutionLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ReconstitutionLevelSpace
