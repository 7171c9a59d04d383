/*
 * Sends each picture that enters a bend on to its one next node, in a time worked out from that
 * node's position.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TurnNode.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::TrainLevelSpace {

void TurnNode::OnItemEntered(MovingItem& item)
{
    if (Engine::Guard::Refuses(!_nextNode, *this, "no next node"))
        return;
    MoveTo(item.Object(), *_nextNode, CalculateTimeToMove(_nextNode->Position()));
}

} // namespace Sprout::Levels::TrainLevelSpace
