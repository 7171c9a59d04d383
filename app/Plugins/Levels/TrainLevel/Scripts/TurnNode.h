#pragma once

#include "app/Plugins/Levels/TrainLevel/Scripts/PathNode.h"

namespace Sprout::Levels::TrainLevelSpace {

// A bend: it sends every picture on to its next node.
class TurnNode : public PathNode {
public:
    // Set by the template:
    PathNode* _nextNode = nullptr;

protected:
    void OnItemEntered(MovingItem& item) override;
};

} // namespace Sprout::Levels::TrainLevelSpace
