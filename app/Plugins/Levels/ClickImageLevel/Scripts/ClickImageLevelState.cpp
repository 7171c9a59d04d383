/*
 * Connects the screen's view to the level flow: points and title keys go out, the level's data
 * goes in. Initiliaze must run before SetData, since starting the first picture raises a title key
 * at once.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"
#include "app/Plugins/Levels/GameTextKeys.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::ClickImageLevelSpace {

void ClickImageLevelState::Initiliaze()
{
    // A second pass would subscribe again and forward the points twice.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view, *this, "the click-on-the-picture screen has no view"))
        return;
    _subscriptions.push_back(_view->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_view->OnTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key); }));
}

void ClickImageLevelState::SetData(std::shared_ptr<ClickImageLevelData> data)
{
    if (!_view || !data)
        return;
    _data = std::move(data);
    // The templates are written into the data before the view starts, because its first picture
    // builds its title from them.
    PrepareTextTemplate();
    _view->SetData(_data);
    _view->StartQuestion();
}

void ClickImageLevelState::PrepareTextTemplate()
{
    const Sprout::GameTextKeys keys(_data->Prefix(), _data->QuestionList().size());
    _data->TitleTemplate = keys.Title();
    _data->ImageExplanationTemplate = keys.Of("_click{1}_explanation");
}

} // namespace Sprout::Levels::ClickImageLevelSpace
