/*
 * Detects the avatar entering a square and raises OnEntered for it. The template builds the
 * picture and a trigger collider, SetSize keeps the two the same size, and the trigger callback
 * decides whether an entry counts.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CollectibleCell.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CellObject.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/SceneObject.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.15f;
} // namespace

Engine::Template CollectibleCell::Template()
{
    return {"CollectibleCell", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* object = CellObject::Make(scene, parent, "CollectibleCell");
                auto* cell = object->AddComponent<CollectibleCell>();
                cell->_rect = &object->Rect();
                cell->_image = CellObject::Picture(*object);
                cell->_image->SetPreserveAspect(true);
                cell->_boxCollider2D = object->AddComponent<Engine::BoxCollider2D>();
                // As a trigger it reports the avatar without blocking its way.
                cell->_boxCollider2D->SetIsTrigger(true);
                return object;
            }};
}

void CollectibleCell::SetSize(float size)
{
    MazeCell::SetSize(size);
    if (_boxCollider2D)
        _boxCollider2D->SetSize({size, size});
}

void CollectibleCell::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    // Tested before the move below, which leaves the pointer null.
    _image->SetEnabled(sprite != nullptr);
    _image->SetSprite(std::move(sprite));
}

std::shared_ptr<Engine::Sprite> CollectibleCell::Sprite() const { return _image ? _image->GetSprite() : nullptr; }

void CollectibleCell::Pulse()
{
    if (!_rect)
        return;
    // Ends a pulse still under way, so that repeated pulses do not pile up.
    Engine::Tweens::KillTarget(&Object(), true);
    // Two yoyo loops grow the square to 1.2 and bring it back, 0.15 seconds each way.
    Engine::Tweens::Scale(*_rect, PulseScale, PulseSeconds)->SetLoops(2, Engine::LoopType::Yoyo);
}

void CollectibleCell::OnTriggerEnter2D(Engine::Collider2D& other)
{
    // Only the child's avatar finds things.
    if (!other.GetComponent<PlayerCell>())
        return;
    // The exit passes even when already entered, since it may have been locked the first time.
    if (!IsExitCell && _hasBeenRevealed)
        return;
    // Set before the event, so that listeners already see HasBeenRevealed as true and a repeated
    // entry during it is ignored for a collectible.
    _hasBeenRevealed = true;
    OnEntered.Raise(*this);
}

} // namespace Sprout::Levels::MazeLevelSpace
