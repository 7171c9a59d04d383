/*
 * Loads all the carousel's pictures, then shows its state and hands the data to the game. Load
 * starts one request per picture, and the callback that brings the count to the total calls
 * SetState, which uses the channel and animation stored by Load. The channel is kept by address,
 * so it must outlive the loading.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevel.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameController.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"

namespace Sprout::Levels::CarouselLevelSpace {

std::shared_ptr<Sprout::LevelData> CarouselLevel::GetLevelData() const { return Data; }

void CarouselLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The carousel level has no data"))
        return;
    if (Engine::Guard::Refuses(Data->SpriteRefList().empty(), "The carousel level " + Data->Prefix() + " has no picture"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    // Numbers this load: after a second call, callbacks still carrying 1 no longer match and are
    // dropped.
    const int load = ++_loads;
    // Counters and slots are ready before the first request, since a callback may run inside it.
    _spriteLoaded = 0;
    _spritesToLoad = static_cast<int>(Data->SpriteRefList().size());
    Data->Sprites.assign(Data->SpriteRefList().size(), nullptr);

    // A weak pointer, so pending requests do not keep the level alive.
    std::weak_ptr<Level> self = weak_from_this();
    for (std::size_t i = 0; i < Data->SpriteRefList().size(); ++i) {
        // Each picture keeps its place, whatever order they come in; one may come at once.
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(Data->SpriteRefList()[i], [self, load, i](std::shared_ptr<Engine::Sprite> sprite) {
            auto level = std::static_pointer_cast<CarouselLevel>(self.lock());
            if (!level || level->_loads != load)
                return;
            level->Data->Sprites[i] = std::move(sprite);
            // A null picture counts too, so it cannot hold the level back.
            if (++level->_spriteLoaded == level->_spritesToLoad)
                level->SetState();
        });
    }
}

void CarouselLevel::SetState()
{
    ShowState<CarouselLevelState>(*_stateEventChannel, _animation, [this](CarouselLevelState& state) {
        SetNavitationTitle(*Data, state);
        if (GameController* game = state.GetGameController())
            game->Setup(Data);
    });
}

} // namespace Sprout::Levels::CarouselLevelSpace
