#pragma once

#include <memory>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/MazeCell.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Physics2D/TriggerHandler2D.h"

namespace Engine {
class BoxCollider2D;
class Image;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::MazeLevelSpace {

// A hidden collectible or the exit: a sensor over its square that hears the avatar step on it.
// A collectible tells once, the exit every time.
class CollectibleCell : public MazeCell, public Engine::TriggerHandler2D {
public:
    // Set by the template:
    Engine::Image* _image = nullptr;
    Engine::BoxCollider2D* _boxCollider2D = nullptr;

    static Engine::Template Template();

    bool IsExitCell = false;
    Engine::Event<CollectibleCell&> OnEntered;

    void SetSize(float size) override;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    std::shared_ptr<Engine::Sprite> Sprite() const;
    bool HasBeenRevealed() const { return _hasBeenRevealed; }
    // A short pulse: the exit is still locked.
    void Pulse();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    bool _hasBeenRevealed = false;
};

} // namespace Sprout::Levels::MazeLevelSpace
