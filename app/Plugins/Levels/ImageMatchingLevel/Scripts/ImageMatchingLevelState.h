#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

class ImageMatchingLevelData;

// The picture puzzle screen: the view plays, the state gives its title and its points on.
class ImageMatchingLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ImageMatchingLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // Starts the level afresh on its first question.
    void SetData(std::shared_ptr<ImageMatchingLevelData> data);

private:
    std::shared_ptr<ImageMatchingLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
