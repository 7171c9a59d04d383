/*
 * Gives track nodes their shared behaviour: noticing a travelling picture, timing the way to
 * another node and moving the picture there. Derived nodes decide in OnItemEntered what happens
 * next.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/PathNode.h"

#include <cmath>

#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "engine/Core/SceneObject.h"
#include "engine/Physics2D/Collider2D.h"
#include "engine/Tween/Tweens.h"

namespace Sprout::Levels::TrainLevelSpace {

Engine::Vector2 PathNode::Position() const { return Object().Rect().AnchoredPosition(); }

float PathNode::CellSize()
{
    // Measured on first use and then kept, so a later change of width has no effect.
    if (_cellSize == 0)
        _cellSize = Object().Rect().Width();
    return _cellSize;
}

float PathNode::CalculateTimeToMove(Engine::Vector2 next)
{
    const Engine::Vector2 here = Position();
    // Compared exactly, so nodes on one line must share that coordinate to the last digit or they
    // count as a bend.
    if (next.x != here.x && next.y != here.y)
        return 2;
    const float cell = CellSize();
    if (cell <= 0)
        return 0;
    // With cells of 100, going from (0, 0) to (300, 0) takes 3 seconds.
    return next.x == here.x ? std::fabs(next.y - here.y) / cell : std::fabs(next.x - here.x) / cell;
}

void PathNode::OnTriggerEnter2D(Engine::Collider2D& other)
{
    // Colliders without a MovingItem are ignored.
    if (auto* item = other.Object().GetComponent<MovingItem>())
        OnItemEntered(*item);
}

void PathNode::MoveTo(Engine::SceneObject& object, const PathNode& node, float seconds)
{
    // The picture leaves the way it came by for the new one.
    Engine::Tweens::KillTarget(&object);
    Engine::Tweens::MoveAnchored(object.Rect(), node.Position(), seconds)->SetEase(Engine::Ease::Linear);
}

} // namespace Sprout::Levels::TrainLevelSpace
