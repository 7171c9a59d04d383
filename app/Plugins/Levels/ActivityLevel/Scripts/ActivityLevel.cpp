/*
 * Fetches two pictures for each activity, then opens the activity screen with its texts filled in.
 * Load checks the data, starts a numbered load and makes the requests; each reply stores its
 * picture in the shared data and is counted, and the last one leads to SetState. The texts are
 * looked up only then, just before the data goes to the screen. A newer Load makes the replies of
 * an earlier one count for nothing.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevel.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Log.h"

namespace Sprout::Levels::ActivityLevelSpace {

std::shared_ptr<Sprout::LevelData> ActivityLevel::GetLevelData() const { return Data; }

void ActivityLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The activity level has no data"))
        return;
    if (Engine::Guard::Refuses(Data->Activities.empty(), "The activity level " + Data->Prefix() + " has no activity"))
        return;
    // Kept as a plain pointer until the pictures are in, so the channel must outlive the load.
    _stateEventChannel = &stateEventChannel;
    _animation = animation;
    const int load = ++_loads;
    _spriteLoaded = 0;
    // An activity picture and an answer picture for each: three activities wait for six replies.
    // An empty reference is requested too, and its reply is needed like the others for the screen
    // to open.
    _spritesToLoad = static_cast<int>(2 * Data->Activities.size());
    const bool feminine = ShowsFeminineSprites();

    // The replies hold only a weak pointer, so a pending picture does not keep a discarded level
    // alive. The level must itself be owned by a shared pointer for the lock to succeed.
    std::weak_ptr<Level> self = weak_from_this();
    auto level = [self] { return std::static_pointer_cast<ActivityLevel>(self.lock()); };
    // Every request is counted before the first is made: a picture may come at once.
    for (std::size_t i = 0; i < Data->Activities.size(); ++i) {
        const ActivityData& activity = Data->Activities[i];
        // The feminine picture needs both a feminine student and a valid reference; otherwise the
        // masculine one is requested.
        const Engine::AssetReference& picture =
            feminine && activity.ActivitySpriteRefFem().IsValid() ? activity.ActivitySpriteRefFem() : activity.ActivitySpriteRefMasc();
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(picture, [level, load, i](std::shared_ptr<Engine::Sprite> sprite) {
            if (auto owner = level(); owner && owner->_loads == load) {
                owner->Data->Activities[i].ActivitySprite = std::move(sprite);
                owner->OnSpriteLoaded(load);
            }
        });
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(activity.AnswerSpriteRef(), [level, load, i](std::shared_ptr<Engine::Sprite> sprite) {
            if (auto owner = level(); owner && owner->_loads == load) {
                owner->Data->Activities[i].AnswerSprite = std::move(sprite);
                owner->OnSpriteLoaded(load);
            }
        });
    }
}

bool ActivityLevel::ShowsFeminineSprites() const
{
    std::shared_ptr<Sprout::Student> student = Student();
    if (!student) {
        Engine::Log::Warning("The activity level " + Data->Prefix() + " has no student: its activities show their first pictures");
        return false;
    }
    return student->Gender == Sprout::Gender::Feminine;
}

void ActivityLevel::OnSpriteLoaded(int load)
{
    // The load is compared first, so a late reply does not raise the count. With six to load, the
    // sixth reply opens the screen, even if some pictures came back null.
    if (load == _loads && ++_spriteLoaded == _spritesToLoad)
        SetState();
}

void ActivityLevel::SetTexts()
{
    const std::string& prefix = Data->Prefix();
    Data->CorrectionNavigationTitleKey = prefix + "_correction_title";
    for (std::size_t i = 0; i < Data->Activities.size(); ++i) {
        ActivityData& activity = Data->Activities[i];
        // Keys count from 1: with the prefix "p", the activity at index 0 reads p_activity1,
        // p_answer1 and p_explanation1.
        const std::string number = std::to_string(i + 1);
        activity.ActivityText = Sprout::Localization::GetString(prefix + "_activity" + number);
        activity.AnswerText = Sprout::Localization::GetString(prefix + "_answer" + number);
        activity.ExplanationText = Sprout::Localization::GetString(prefix + "_explanation" + number);
    }
}

void ActivityLevel::SetState()
{
    ShowState<ActivityLevelState>(*_stateEventChannel, _animation, [this](ActivityLevelState& state) {
        SetNavitationTitle(*Data, state);
        // The texts must be in place before Setup, which copies the answer texts onto the strip as
        // it runs.
        SetTexts();
        state.Setup(Data);
    });
}

} // namespace Sprout::Levels::ActivityLevelSpace
