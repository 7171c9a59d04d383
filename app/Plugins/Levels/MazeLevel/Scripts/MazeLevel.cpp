/*
 * Takes a maze level from loading to its points. Load keeps the event channel, then SetData fills
 * in the collectibles' texts and asks for their pictures. OnSpriteLoaded counts the replies, and
 * the last one leads to SetState, which shows the screen and the introduction. When the maze is
 * completed, ShowPoints opens a popup whose button moves on to the next level. The picture and
 * popup callbacks hold the level weakly, so they must lock it before using it.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevel.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {

// A collectible's text: "<prefix>_title1", "<prefix>_description2"...
std::string CollectibleText(const std::string& prefix, const char* what, std::size_t number)
{
    return Sprout::Localization::GetString(prefix + what + std::to_string(number));
}

} // namespace

std::shared_ptr<Sprout::LevelData> MazeLevel::GetLevelData() const { return Data; }

void MazeLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation)
{
    // Everything after this check reads Data without testing it again.
    if (Engine::Guard::Refuses(!Data || !Data->MazeStyle, "The maze level has no data"))
        return;
    // Kept by address and used again after Load returns, when the screen is shown and when the
    // points are accepted, so the channel must live that long.
    _stateEventChannel = &stateEventChannel;
    SetData();
}

void MazeLevel::SetData()
{
    // The callbacks below carry this number, which tells their replies from those of another load.
    const int load = ++_loads;
    _spritesLoaded = 0;
    // The total is set before the first request, so a reply can be compared with it however early
    // it comes.
    _spritesToLoad = static_cast<int>(Data->Collectibles.size());
    const std::string prefix = Data->Prefix();
    for (std::size_t i = 0; i < Data->Collectibles.size(); ++i) {
        CollectibleData& collectible = Data->Collectibles[i];
        collectible.Title = CollectibleText(prefix, "_title", i + 1);
        collectible.Description = CollectibleText(prefix, "_description", i + 1);
        if (Data->HavePopupsDefinitions())
            collectible.Definition = CollectibleText(prefix, "_definition", i + 1);
    }
    // Without requests no reply would ever open the screen, so it opens here.
    if (_spritesToLoad == 0) {
        SetState();
        return;
    }
    std::weak_ptr<Level> self = weak_from_this();
    // Each callback keeps a reference into Data's vector, which must not grow, shrink or be
    // replaced while pictures are awaited.
    for (CollectibleData& collectible : Data->Collectibles) {
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(
            collectible.SpriteReference(), [self, load, &collectible](std::shared_ptr<Engine::Sprite> sprite) {
                auto level = std::static_pointer_cast<MazeLevel>(self.lock());
                if (Engine::Guard::Refuses(!level, "A collectible's picture arrived after its maze was gone"))
                    return;
                // A null picture is stored and counted like any other, so a missing one does not
                // hold the screen back.
                collectible.Sprite = std::move(sprite);
                level->OnSpriteLoaded(load);
            });
    }
}

void MazeLevel::OnSpriteLoaded(int load)
{
    // With two collectibles and two loads, the first load's late replies would otherwise bring the
    // count to 2 before the second load's own pictures came.
    if (load != _loads)
        return;
    if (++_spritesLoaded == _spritesToLoad)
        SetState();
}

void MazeLevel::SetState()
{
    // The student may be null; the screen then gets no avatar choices.
    std::shared_ptr<Sprout::Student> student = Student();
    ShowState<MazeLevelState>(
        *_stateEventChannel, Sprout::Animation::None,
        [this, student](MazeLevelState& state) {
            state.Setup(Data->MazeStyle, Data->Collectibles, student ? student->AvatarChoices : nullptr);
        },
        [this](int points) { ShowPoints(points); });
    ShowIntroduction();
}

void MazeLevel::ShowIntroduction()
{
    // Without a module or its data the popup gets a null image.
    std::shared_ptr<Sprout::Module> module = Module();
    A::Popup()
        ->WithImage(module && module->Data ? module->Data->Icon() : nullptr, 0, 0)
        .WithTitle(Sprout::Localization::GetString("maze"))
        .WithDescription(Sprout::Localization::GetString("maze_description"))
        .WithDismissButton(Sprout::Localization::GetStringToUpper("continue"))
        .Request();
}

void MazeLevel::ShowPoints(int points)
{
    A::Popup()
        ->WithDropsAnimation(false)
        .WithTitle(Engine::Text::Format(Sprout::Localization::GetString("points_by_playing"), {Engine::Text::Arg(points)}))
        .WithContinueButton([self = weak_from_this(), points] {
            // Dismissed before the level is checked, so the popup closes even if the level is
            // gone.
            A::Popup()->Dismiss();
            auto level = std::static_pointer_cast<MazeLevel>(self.lock());
            if (Engine::Guard::Refuses(!level, "The maze level of these points is gone"))
                return;
            level->SetNextLevel(*level->_stateEventChannel, points);
        })
        .Request();
}

} // namespace Sprout::Levels::MazeLevelSpace
