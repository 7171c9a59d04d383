/*
 * Turns the end of a drag into a swap request: it raises the two parts involved and leaves the
 * exchange itself to whoever listens.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/DraggableImagePart.h"

#include "engine/Assets/Sprite.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

void DraggableImagePart::Awake()
{
    if (!_draggable)
        return;
    // Released over another part, the two swap; released anywhere else, the part went back.
    Listen(_draggable->OnDragEnded, [this](Engine::DropTarget* target) {
        // Null both when there is no target and when the target is not a picture part; a part
        // released on itself is left out below.
        DraggableImagePart* other = target ? target->GetComponent<DraggableImagePart>() : nullptr;
        if (other && other != this)
            OnDropped.Raise(*this, *other);
    });
}

void DraggableImagePart::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    _image->SetEnabled(true);
    _image->SetSprite(std::move(sprite));
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
