/*
 * Fills one card from its reward data and handles its mark and its buttons. Initialize can run
 * again with other data, and parts the template left unset are skipped. The selection has no field
 * of its own: it is read back from the marks.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/Cell.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/RewardData.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::ChallengeLevelSpace {

void Cell::Initialize(const Sprout::RewardData& data)
{
    if (_image) {
        _image->SetSprite(data.sprite);
        // An image without a sprite is switched off, not left as an empty block.
        _image->Object().SetActive(data.sprite != nullptr);
    }
    // Without a picture the text takes the card.
    if (_bottomTextLayout && !data.sprite)
        _bottomTextLayout->SetPreferredHeight(-1);
    if (_bottomText)
        _bottomText->SetText(data.name);
    CanBeDeleted = data.canBeDeleted;
    Index = data.number;
    if (_deleteButton)
        _deleteButton->Object().SetActive(data.canBeDeleted);
}

void Cell::SetSelect(bool value)
{
    if (_selectedBackground)
        _selectedBackground->SetActive(value);
    if (_selectedImage)
        _selectedImage->SetActive(value);
}

// Judged by the background alone: a card without one reports false even while its selected image
// shows.
bool Cell::IsSelected() const { return _selectedBackground && _selectedBackground->ActiveSelf(); }

void Cell::AddListener(std::function<void()> action)
{
    if (_button)
        Listen(_button->OnClick, std::move(action));
}

void Cell::SetDeleteListener(std::function<void()> action)
{
    // Kept in a single member, so a new action takes the place of the one before.
    if (_deleteButton)
        _delete = _deleteButton->OnClick.Subscribe(std::move(action));
}

} // namespace Sprout::Levels::ChallengeLevelSpace
