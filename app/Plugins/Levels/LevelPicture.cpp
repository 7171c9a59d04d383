/*
 * Builds a padded picture frame and switches its image between a real picture and a plain coloured
 * placeholder. Framed makes the image and fitter that Show later takes, and Show can be called
 * again on the same pair.
 */
#include "app/Plugins/Levels/LevelPicture.h"

#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Image.h"

namespace Sprout {

// The height test also keeps Show from dividing by zero.
bool LevelPicture::HasShape(const Engine::Sprite* picture) { return picture && picture->Width() > 0 && picture->Height() > 0; }

bool LevelPicture::Show(Engine::Image& image, Engine::AspectRatioFitter& fitter, std::shared_ptr<Engine::Sprite> picture,
                        const Engine::Color& placeholder)
{
    const bool shown = HasShape(picture.get());
    if (shown) {
        // A picture 400 wide and 200 high gives a ratio of 2.
        fitter.SetAspectRatio(picture->Width() / picture->Height());
        fitter.SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
        // White clears the tint a placeholder may have left.
        image.SetColor(Engine::Color::White());
        image.SetSprite(std::move(picture));
    } else {
        // The fitter is switched off first, so that it does not keep an earlier picture's shape on
        // the stretched rectangle.
        fitter.SetAspectMode(Engine::AspectRatioFitter::AspectMode::None);
        image.Rect().Stretch();
        image.SetColor(placeholder);
        image.SetSprite(nullptr);
    }
    return shown;
}

Engine::Image* LevelPicture::Framed(Engine::Scene& scene, Engine::SceneObject& card, float padding, Engine::AspectRatioFitter*& fitter)
{
    Engine::SceneObject* frame = scene.CreateObject("Frame", &card);
    frame->Rect().Stretch();
    // The offsets have opposite signs: a padding of 10 makes the frame 20 narrower and 20 lower
    // than its card.
    frame->Rect().SetOffsetMin({padding, padding});
    frame->Rect().SetOffsetMax({-padding, -padding});
    Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
    Engine::Image* image = ScreenTemplate::Picture(*picture);
    image->SetCornerRadius(UIStyle::ButtonRadius / 2);
    fitter = picture->AddComponent<Engine::AspectRatioFitter>();
    return image;
}

} // namespace Sprout
