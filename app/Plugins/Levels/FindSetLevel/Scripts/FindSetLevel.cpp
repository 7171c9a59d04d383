/*
 * Fills the level's data with localized texts, requests its pictures and shows the state once the
 * last of them has answered. Load keeps the channel and the animation for SetState, which may run
 * much later from a picture's callback. The callbacks share two counters and a load number, so
 * answers to an earlier Load are not counted in a newer one.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevel.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelData.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::FindSetLevelSpace {

namespace {
using Engine::Text;
}

void FindSetLevel::PrepareTexts()
{
    const std::string prefix = Data->Prefix();
    for (std::size_t n = 0; n < Data->Games().size(); ++n) {
        GameData& game = Data->Games()[n];
        const Text::Arg number(static_cast<int>(n) + 1);
        // The key has no game number, so the games of a level share their column titles.
        game.Choices1Title = Sprout::Localization::GetString(prefix + "_choices1_title");
        game.Choices2Title = Sprout::Localization::GetString(prefix + "_choices2_title");
        const std::string title = Text::Format("{0}_game{1}_title", {prefix, number});
        // An empty key marks a game without a title of its own.
        game.TitleKey = Sprout::Localization::DoesExist(title) ? title : std::string();
        for (std::size_t s = 0; s < game.Sets().size(); ++s) {
            SetData& set = game.Sets()[s];
            const Text::Arg setNumber(static_cast<int>(s) + 1);
            // Keys count from 1 while the indexes count from 0: the first game's second set reads
            // "_game1_set2_pair1" after the prefix.
            set.Pair1Text = Sprout::Localization::GetString(Text::Format("{0}_game{1}_set{2}_pair1", {prefix, number, setNumber}));
            set.Pair2Text = Sprout::Localization::GetString(Text::Format("{0}_game{1}_set{2}_pair2", {prefix, number, setNumber}));
        }
    }
}

void FindSetLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The find-the-set level has no data"))
        return;
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    PrepareTexts();

    const int load = ++_loads;
    _picturesLoaded = 0;
    // Counted before the first request: a picture may answer at once, inside GetAsset.
    _picturesToLoad = 0;
    for (GameData& game : Data->Games()) {
        for (SetData& set : game.Sets()) {
            set.Pair1Sprite = nullptr;
            set.Pair2Sprite = nullptr;
            _picturesToLoad += (set.HasPair1Srite() ? 1 : 0) + (set.HasPair2Srite() ? 1 : 0);
        }
    }
    // With no pictures no callback would come to show the state, so it is shown here.
    if (_picturesToLoad == 0) {
        SetState();
        return;
    }
    // The callbacks hold the level weakly, so a pending picture doesn't keep it alive. This needs
    // the level to be owned by a shared_ptr; otherwise self is empty and the answers are ignored.
    std::weak_ptr<Level> self = weak_from_this();
    auto ask = [self, load](const Engine::AssetReference& reference, std::size_t g, std::size_t s, bool first) {
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(reference, [self, load, g, s, first](std::shared_ptr<Engine::Sprite> sprite) {
            auto level = std::static_pointer_cast<FindSetLevel>(self.lock());
            // If Load ran again while pictures were pending, their load is 1 and _loads is 2, so
            // they are dropped.
            if (!level || level->_loads != load)
                return;
            SetData& set = level->Data->Games()[g].Sets()[s];
            (first ? set.Pair1Sprite : set.Pair2Sprite) = std::move(sprite);
            // A null sprite counts as an answer too, so the level can still appear without that
            // picture.
            if (++level->_picturesLoaded == level->_picturesToLoad)
                level->SetState();
        });
    };
    for (std::size_t g = 0; g < Data->Games().size(); ++g) {
        for (std::size_t s = 0; s < Data->Games()[g].Sets().size(); ++s) {
            const SetData& set = Data->Games()[g].Sets()[s];
            // These conditions have to match the ones counted above, or the total would not be met
            // and the state would not show.
            if (set.HasPair1Srite())
                ask(set._pair1Sprite, g, s, true);
            if (set.HasPair2Srite())
                ask(set._pair2Sprite, g, s, false);
        }
    }
}

// The channel is kept as a plain pointer, so it has to live until the last picture has answered.
void FindSetLevel::SetState()
{
    ShowState<FindSetLevelState>(*_stateEventChannel, _animation, [this](FindSetLevelState& state) {
        SetNavitationTitle(*Data, state);
        state.Setup(Data, NavigationTitle(*Data).second);
    });
}

} // namespace Sprout::Levels::FindSetLevelSpace
