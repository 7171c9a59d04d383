#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/TrainLevel/Scripts/PathNode.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::TrainLevelSpace {

// A switch: a tap sets it to its next branch, which the pictures that enter from then on take.
// Its picture shows the branch it is set to.
class CloudNode : public PathNode {
public:
    // A picture goes a third slower through a switch.
    static constexpr float SwitchSlowness = 1.33f;

    // Set by the template:
    Engine::Button* _button = nullptr;
    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _interceptionImage = nullptr;
    // The branches in tap order, and the picture of each (same order).
    std::vector<PathNode*> _pathNodes;
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    // With it, a tap swaps the interception picture between these two; without it, a tap blinks
    // that picture between its first alpha and full when that alpha is not full.
    bool _changeSpriteWhenTapped = false;
    std::shared_ptr<Engine::Sprite> _sprite1;
    std::shared_ptr<Engine::Sprite> _sprite2;

    void OnCloudTapped();
    int SelectedBranch() const { return _nodeIndexSelected; }

protected:
    void Start() override;
    void OnItemEntered(MovingItem& item) override;

private:
    void ShowSelectedBranch();

    float _initialAlpha = 1;
    int _nodeIndexSelected = 0;
};

} // namespace Sprout::Levels::TrainLevelSpace
