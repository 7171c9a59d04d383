#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::MemoryLevelSpace {

class MemoryLevelData;

// The memory screen; its view holds the game.
class MemoryLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MemoryLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Prepares the level's text keys and starts its first game.
    void SetData(std::shared_ptr<MemoryLevelData> data);

private:
    std::shared_ptr<MemoryLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::MemoryLevelSpace
