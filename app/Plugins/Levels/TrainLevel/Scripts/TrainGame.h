#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::TrainLevelSpace {

class EndNode;
class MovingItem;
class StartNode;
class TrainLevelData;
class TrainTrack;

// The root of a track: its cells and nodes, and the pictures travelling on it. It keeps itself as
// large as its parent holds it, at the shape of its grid.
class TrainGame : public Engine::Component {
public:
    // The side of a cell in the track's own units.
    static constexpr float Cell = 150;

    // Set by the template:
    StartNode* _startingNode = nullptr;
    // Station i takes the pictures of category i.
    std::vector<EndNode*> _stationList;

    // A picture reached a station.
    Engine::Event<EndNode&, MovingItem&> OnEndNodeReached;

    // Builds the track of that plan under the parent, wired.
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent, const TrainTrack& track);

    // Tints each station with its category's colour and names it.
    void Setup(const TrainLevelData& data);

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Sprout::Levels::TrainLevelSpace
