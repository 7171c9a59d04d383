#include "app/Plugins/Levels/LevelPicture.h"

#include "engine/Assets/Sprite.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Image.h"

namespace Sprout {

bool LevelPicture::HasShape(const Engine::Sprite* picture) { return picture && picture->Width() > 0 && picture->Height() > 0; }

bool LevelPicture::Show(Engine::Image& image, Engine::AspectRatioFitter& fitter, std::shared_ptr<Engine::Sprite> picture,
                        const Engine::Color& placeholder)
{
    const bool shown = HasShape(picture.get());
    if (shown) {
        fitter.SetAspectRatio(picture->Width() / picture->Height());
        fitter.SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
        image.SetColor(Engine::Color::White());
        image.SetSprite(std::move(picture));
    } else {
        fitter.SetAspectMode(Engine::AspectRatioFitter::AspectMode::None);
        image.Rect().Stretch();
        image.SetColor(placeholder);
        image.SetSprite(nullptr);
    }
    return shown;
}

} // namespace Sprout
