/*
 * Shows a picture in the frame through LevelPicture, which gets the image, its fitter and the
 * surface colour, once both parts are known to be wired.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/Card.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::Levels::CarouselLevelSpace {

void Card::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (Engine::Guard::Refuses(!_image || !_aspectRatioFitter, *this, "no picture to show"))
        return;
    Sprout::LevelPicture::Show(*_image, *_aspectRatioFitter, std::move(sprite), UIStyle::Surface());
}

} // namespace Sprout::Levels::CarouselLevelSpace
