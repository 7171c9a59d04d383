/*
 * Fetches the level's pictures, opens the vote screen when the last one has answered, then saves
 * the votes and moves on. Load asks for all pictures without waiting between them; their answers
 * fill Data->Sprites and are counted until SetState can run. The same Data object goes to the
 * game, which writes the picks that SaveToDatabase reads.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevel.h"

#include "app/Plugins/Levels/VoteLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "cloud/Database/Value.h"
#include "engine/Assets/Sprite.h"

namespace Sprout::Levels::VoteLevelSpace {

std::shared_ptr<Sprout::LevelData> VoteLevel::GetLevelData() const { return Data; }

std::string VoteLevel::VotesField() const { return "level" + Data->NumberFormatted(); }

void VoteLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The vote level has no data"))
        return;
    // Without references no answer would ever come, so SetState would never be called.
    if (Engine::Guard::Refuses(Data->_spritesReferences.empty(), "The vote level " + Data->Prefix() + " has no picture"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    // A second Load resets the counters while answers of the first may still be pending. Such an
    // answer carries 1, finds _loads at 2 and is dropped.
    const int load = ++_loads;
    _spritesToLoad = static_cast<int>(Data->_spritesReferences.size());
    _spriteLoaded = 0;
    // Sized beforehand so that answers can land by index in whatever order they come. A null
    // answer fills its slot with null and still counts, so one lost picture does not hold back the
    // screen.
    Data->Sprites.assign(Data->_spritesReferences.size(), nullptr);

    // A weak pointer lets the level go while pictures are still on their way; their answers then
    // find nothing to lock.
    std::weak_ptr<Level> self = weak_from_this();
    for (std::size_t i = 0; i < Data->_spritesReferences.size(); ++i) {
        // A picture may answer at once, inside GetAsset: the count is set before the first asks.
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(Data->_spritesReferences[i], [self, load, i](std::shared_ptr<Engine::Sprite> sprite) {
            auto level = std::static_pointer_cast<VoteLevel>(self.lock());
            if (!level || level->_loads != load)
                return;
            level->Data->Sprites[i] = std::move(sprite);
            if (++level->_spriteLoaded == level->_spritesToLoad)
                level->SetState();
        });
    }
}

void VoteLevel::SetState()
{
    ShowState<VoteLevelState>(
        *_stateEventChannel, _animation,
        [this](VoteLevelState& state) {
            SetNavitationTitle(*Data, state);
            if (GameController* game = state.GetGameController())
                game->Setup(Data);
        },
        [this, channel = _stateEventChannel](int points) {
            // The game filled SelectedImageFlags before raising its points, so the votes are ready
            // to save before the next level is set.
            SaveToDatabase();
            SetNextLevel(*channel, points);
        });
}

void VoteLevel::SaveToDatabase() const
{
    // Positions count from 0 and are stored as text: flags false, true, true become "1" and "2".
    Cloud::Array positions;
    for (std::size_t i = 0; i < Data->SelectedImageFlags.size(); ++i) {
        if (Data->SelectedImageFlags[i])
            positions.emplace_back(std::to_string(i));
    }
    SaveToModuleDocument(VotesField(), Cloud::Value(std::move(positions)));
}

} // namespace Sprout::Levels::VoteLevelSpace
