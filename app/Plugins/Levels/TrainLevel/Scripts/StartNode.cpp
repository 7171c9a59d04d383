/*
 * Launches an object along the track: it snaps to this node first, then travels for a time worked
 * out from the next node's position.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/StartNode.h"

#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::Levels::TrainLevelSpace {

void StartNode::Move(Engine::SceneObject& object)
{
    if (Engine::Guard::Refuses(!_nextNode, *this, "no next node"))
        return;
    object.Rect().SetAnchoredPosition(Position());
    MoveTo(object, *_nextNode, CalculateTimeToMove(_nextNode->Position()));
}

} // namespace Sprout::Levels::TrainLevelSpace
