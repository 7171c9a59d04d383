/*
 * Puts the page's contents into the view and turns its continue event into the completion of the
 * level. Each setter also switches the visibility of what it fills, so an empty text or picture
 * leaves no blank element behind. View parts that are null are skipped.
 */
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"

#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::PreviewLevelSpace {

namespace {

void ShowText(Engine::Label* label, const std::string& text)
{
    if (!label)
        return;
    label->SetText(text);
    label->Object().SetActive(!text.empty());
}

} // namespace

void PreviewLevelState::Initiliaze()
{
    // Keeps a repeated call from adding a second listener, with which one tap would call
    // OnCompleted twice.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (_view)
        Listen(_view->OnContinueSelected, [this] {
            if (OnCompleted)
                OnCompleted(0);
        });
}

void PreviewLevelState::ViewDidAppear()
{
    LevelState::ViewDidAppear();
    if (_view && _view->_scrollViewUtilities)
        _view->_scrollViewUtilities->ReloadActions();
}

void PreviewLevelState::SetPicture(std::shared_ptr<Engine::Sprite> picture)
{
    if (!_view || !_view->_imageParent)
        return;
    // The null test comes before the move below, because picture may be empty afterwards.
    _view->_imageParent->SetActive(picture != nullptr);
    if (_view->_image)
        _view->_image->SetSprite(std::move(picture));
}

void PreviewLevelState::SetDescription(const std::string& text)
{
    if (_view)
        ShowText(_view->_description, text);
}

void PreviewLevelState::SetWhitePanel(const std::string& title, const std::string& description,
                                      std::shared_ptr<Engine::Sprite> picture)
{
    Engine::Log::Info("title : " + title);
    if (!_view || !_view->_whitePanel)
        return;
    // One filled part is enough to show the panel: a description alone shows the card with its
    // title and image hidden.
    const bool empty = title.empty() && description.empty() && !picture;
    _view->_whitePanel->SetActive(!empty);
    if (empty)
        return;
    ShowText(_view->_whitePanelTitle, title);
    ShowText(_view->_whitePanelDescription, description);
    if (_view->_whitePanelImage) {
        // As in SetPicture, the test has to precede the move, or the image could be hidden
        // although it has a sprite.
        _view->_whitePanelImage->Object().SetActive(picture != nullptr);
        _view->_whitePanelImage->SetSprite(std::move(picture));
    }
}

} // namespace Sprout::Levels::PreviewLevelSpace
