/*
 * Switches the captions button and its picture on or off together, skipping whichever is unset,
 * and turns both off on waking when captions are disabled.
 */
#include "app/Plugins/VideoPlayer/Scripts/CaptionController.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Video {

void CaptionController::Awake()
{
    if (_disable)
        Toggle(false);
}

void CaptionController::Toggle(bool value)
{
    if (_captionsButton)
        _captionsButton->Object().SetActive(value);
    if (_captionsImage)
        _captionsImage->Object().SetActive(value);
}

} // namespace Sprout::Video
