/*
 * Fetches the level's pictures and shows its screen once all the requests have answered. Load
 * prepares the texts and an empty slot per picture, the callbacks fill the slots and count, and
 * the last one calls SetState. A picture that came back empty counts as an answer too, and the
 * screen then reports it missing.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevel.h"

#include <algorithm>

#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::TrainLevelSpace {

void TrainLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The train level has no data"))
        return;
    // Kept as members because SetState may run long after this call has returned.
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    Data->Instructions = Sprout::Localization::GetString(Data->Prefix() + "_title2");
    std::vector<CategoryData>& categories = Data->CategoryList();
    for (std::size_t i = 0; i < categories.size(); ++i)
        categories[i].Title = Sprout::Localization::GetString(Engine::Text::Format("{0}_category{1}", {Data->Prefix(), Engine::Text::Arg(static_cast<int>(i) + 1)}));

    const int load = ++_loads;
    _spritesLoaded = 0;
    // Counted before the first request: a picture may answer at once, inside GetAsset.
    _spritesToLoad = 0;
    for (CategoryData& category : categories) {
        // Slots are sized before the requests, so answers can arrive in any order and still land
        // at their own index.
        category.Sprites.assign(category.SpritesReferences().size(), nullptr);
        _spritesToLoad += static_cast<int>(category.SpritesReferences().size());
    }
    if (_spritesToLoad == 0) {
        // Nothing to wait for: the screen says so rather than never coming.
        SetState();
        return;
    }
    // A weak pointer keeps a pending request from holding the level alive after it has been
    // dropped.
    std::weak_ptr<Level> self = weak_from_this();
    for (std::size_t c = 0; c < categories.size(); ++c) {
        for (std::size_t j = 0; j < categories[c].SpritesReferences().size(); ++j) {
            Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(
                categories[c].SpritesReferences()[j], [self, load, c, j](std::shared_ptr<Engine::Sprite> sprite) {
                    auto level = std::static_pointer_cast<TrainLevel>(self.lock());
                    // After a second Load the number has moved from 1 to 2, so a late answer
                    // carrying 1 is ignored and cannot disturb the new count.
                    if (!level || level->_loads != load)
                        return;
                    level->Data->CategoryList()[c].Sprites[j] = std::move(sprite);
                    if (++level->_spritesLoaded == level->_spritesToLoad)
                        level->SetState();
                });
        }
    }
}

// No categories at all, a category without pictures, or a single empty slot is enough to make this
// true.
bool TrainLevel::HasMissingPictures() const
{
    const std::vector<CategoryData>& categories = Data->CategoryList();
    return categories.empty() || std::any_of(categories.begin(), categories.end(), [](const CategoryData& category) {
               return category.Sprites.empty() || std::any_of(category.Sprites.begin(), category.Sprites.end(), [](const auto& sprite) { return !sprite; });
           });
}

void TrainLevel::SetState()
{
    const bool missing = HasMissingPictures();
    ShowState<TrainLevelState>(*_stateEventChannel, _animation, [this, missing](TrainLevelState& state) {
        SetNavitationTitle(*Data, state);
        state.Setup(Data);
        // The notice follows Setup, so it is applied to a state that already has its data.
        if (missing) {
            Engine::Log::Warning("The train level " + Data->Prefix() + " lacks pictures: it cannot be played");
            state.ShowPicturesMissing();
        }
    });
}

} // namespace Sprout::Levels::TrainLevelSpace
