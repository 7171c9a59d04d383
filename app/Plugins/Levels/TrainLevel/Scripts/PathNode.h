#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vector2.h"
#include "engine/Physics2D/TriggerHandler2D.h"

namespace Engine {
class SceneObject;
}

namespace Sprout::Levels::TrainLevelSpace {

class MovingItem;

// A cell of the track where pictures arrive: it hears a travelling picture enter and sends it
// on. Nodes lie at the centre of their cells, positioned from the centre of the track.
class PathNode : public Engine::Component, public Engine::TriggerHandler2D {
public:
    // Set by the template:
    // 0 stands for the width of the node's rectangle.
    float _cellSize = 0;

    Engine::Vector2 Position() const;
    float CellSize();
    // Seconds to travel from here to that position: a cell a second along a line, 2 seconds
    // across a bend (both coordinates differ).
    float CalculateTimeToMove(Engine::Vector2 next);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    // A travelling picture has reached this node.
    virtual void OnItemEntered(MovingItem&) {}
    // Tweens the picture from where it is to that node over those seconds, at an even pace.
    static void MoveTo(Engine::SceneObject& object, const PathNode& node, float seconds);
};

} // namespace Sprout::Levels::TrainLevelSpace
