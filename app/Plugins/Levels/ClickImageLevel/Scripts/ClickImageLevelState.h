#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ClickImageLevelSpace {

class ClickImageLevelData;

// The click-on-the-picture screen; its view holds the game.
class ClickImageLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ClickImageLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Prepares the level's text keys and starts its first picture.
    void SetData(std::shared_ptr<ClickImageLevelData> data);
    void PrepareTextTemplate();

private:
    std::shared_ptr<ClickImageLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ClickImageLevelSpace
