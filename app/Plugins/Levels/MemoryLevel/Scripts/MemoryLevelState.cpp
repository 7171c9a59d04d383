/*
 * Joins the memory view to the level around it. Initiliaze passes the view's points and title
 * requests on, and SetData fills in the text keys, gives the view the data and starts play.
 * Initiliaze has to come first: StartQuestion raises the first title at once, and without the
 * subscription nobody would hear it.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"

#include "app/Plugins/Levels/GameTextKeys.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::MemoryLevelSpace {

void MemoryLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view, *this, "the memory screen has no view"))
        return;
    _subscriptions.push_back(_view->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_view->OnTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key); }));
}

void MemoryLevelState::SetData(std::shared_ptr<MemoryLevelData> data)
{
    if (!_view || !data)
        return;
    _data = std::move(data);
    const Sprout::GameTextKeys keys(_data->Prefix(), _data->QuestionList().size());
    _data->TitleTemplate = keys.Title();
    _data->ImageExplanationTemplate = keys.Of("_image{1}_explanation");
    _view->_data = _data;
    _view->StartQuestion();
}

} // namespace Sprout::Levels::MemoryLevelSpace
