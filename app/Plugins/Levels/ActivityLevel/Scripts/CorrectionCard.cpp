/*
 * Fills one row of the correction list, both pictures going through one helper that shows or hides
 * their frames.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionCard.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::ActivityLevelSpace {

namespace {

// The picture's frame shows only with a picture.
void ShowIn(Engine::Image* image, Engine::AspectRatioFitter* fitter, std::shared_ptr<Engine::Sprite> sprite)
{
    // A picture slot that lacks its image, its fitter or a parent to switch is left as it stands.
    if (!image || !fitter || !image->Object().Parent())
        return;
    const bool shown = Sprout::LevelPicture::Show(*image, *fitter, std::move(sprite), UIStyle::Background());
    // The parent is the frame, so it is switched instead of the image: hiding the image alone
    // would leave the frame's room in the row.
    image->Object().Parent()->SetActive(shown);
}

} // namespace

void CorrectionCard::SetSprite1(std::shared_ptr<Engine::Sprite> sprite) { ShowIn(_image1, _aspectRatioFitter1, std::move(sprite)); }
void CorrectionCard::SetSprite2(std::shared_ptr<Engine::Sprite> sprite) { ShowIn(_image2, _aspectRatioFitter2, std::move(sprite)); }

void CorrectionCard::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void CorrectionCard::SetExplanation(const std::string& text)
{
    if (Engine::Guard::Refuses(!_explanation, *this, "no explanation label"))
        return;
    _explanation->SetText(text);
    // Switched on with whatever text it was given, an empty one included.
    _explanation->Object().SetActive(true);
}

} // namespace Sprout::Levels::ActivityLevelSpace
