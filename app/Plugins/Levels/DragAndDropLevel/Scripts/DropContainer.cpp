/*
 * Shows the current question and passes a drop on to the card itself, which is only marked here;
 * whether it was right is judged in GameController.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DropContainer.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

void DropContainer::Awake()
{
    if (!_dropTarget)
        return;
    Listen(_dropTarget->OnDropped, [](Engine::Draggable& dropped) {
        if (Option* option = dropped.Object().GetComponent<Option>())
            option->MarkDropped();
    });
}

void DropContainer::SetImage(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    // The test must come before the move below, which leaves the pointer empty.
    _image->Object().SetActive(sprite != nullptr);
    _image->SetSprite(std::move(sprite));
}

void DropContainer::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
