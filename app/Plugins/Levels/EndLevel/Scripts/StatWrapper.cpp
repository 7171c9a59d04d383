/*
 * Passes texts and a picture on to the widgets the template has set, skipping each one that is
 * null, so a statistic with missing parts still shows the rest.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/StatWrapper.h"

#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::EndLevelSpace {

void StatWrapper::SetDescription(const std::string& text)
{
    if (_description)
        _description->SetText(text);
}

void StatWrapper::SetImage(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_image)
        return;
    // Tested before the move below, which would leave sprite null.
    _image->SetEnabled(sprite != nullptr);
    _image->SetSprite(std::move(sprite));
}

void StatWrapper::SetTitle(const std::string& text)
{
    if (_title)
        _title->SetText(text);
}

std::string StatWrapper::Title() const { return _title ? _title->Text() : std::string(); }

} // namespace Sprout::Levels::EndLevelSpace
