/*
 * Marks a part as dropped when the head's drop target receives it, and shows the head's picture.
 * Placing the part is left to whoever listens to the part's own events.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/Face.h"

#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/FacePart.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

void Face::Awake()
{
    if (!_dropTarget)
        return;
    Listen(_dropTarget->OnDropped, [](Engine::Draggable& dragged) {
        if (auto* part = dragged.GetComponent<FacePart>())
            part->MarkDropped();
    });
}

void Face::SetImage(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    // The template makes the image disabled, so it is shown only once there is a picture.
    _image->SetEnabled(true);
    _image->SetSprite(std::move(sprite));
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
