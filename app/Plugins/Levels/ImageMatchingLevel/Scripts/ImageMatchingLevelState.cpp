/*
 * Links the puzzle's view to whatever opened the screen. Initiliaze has to run before SetData,
 * since the view asks for its title as soon as it gets its data.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"

#include "engine/Core/Guard.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

void ImageMatchingLevelState::Initiliaze()
{
    // A second run would subscribe twice and report the points twice.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view, *this, "the image matching screen has no view"))
        return;
    // OnCompleted is looked up when the points come, so a handler set anew for each visit is the
    // one called.
    _subscriptions.push_back(_view->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_view->OnTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key); }));
}

void ImageMatchingLevelState::SetData(std::shared_ptr<ImageMatchingLevelData> data)
{
    _data = data;
    if (_view)
        _view->SetData(std::move(data));
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
