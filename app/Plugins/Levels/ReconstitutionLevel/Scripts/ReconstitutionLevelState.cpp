/*
 * Links the level's state to its view: data goes down to the view, while points and title keys
 * come back up. The subscriptions are kept as members, and the initialization check stops a second
 * call from adding them twice, which would report the points twice.
 */
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelState.h"

#include "engine/Core/Guard.h"

namespace Sprout::Levels::ReconstitutionLevelSpace {

void ReconstitutionLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view, *this, "the reconstitution screen has no view"))
        return;
    _subscriptions.push_back(_view->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_view->OnTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key); }));
}

void ReconstitutionLevelState::SetData(std::shared_ptr<ReconstitutionLevelData> data)
{
    _data = data;
    if (_view)
        _view->SetData(std::move(data));
}

} // namespace Sprout::Levels::ReconstitutionLevelSpace
