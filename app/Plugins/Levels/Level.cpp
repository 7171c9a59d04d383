/*
 * Holds what the level types have in common: finding their place in the programme, loading the
 * level at a module's progression, and moving on when a screen reports its points. Completion
 * wraps the report in a callback for the screen; by default it leads to SetNextLevel, which books
 * the progress and points and ends in LoadProgression, which loads the level now due. The links
 * upwards start from a weak reference to the module, so each lookup can come back null.
 */
#include "app/Plugins/Levels/Level.h"

#include <algorithm>

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"

namespace Sprout {

std::shared_ptr<Sprout::Theme> Level::Theme() const
{
    // Each lookup builds on the one below it, so a missing link anywhere makes those above it null
    // as well.
    auto module = Module();
    return module ? module->Theme() : nullptr;
}

std::shared_ptr<Sprout::Programme> Level::Programme() const
{
    auto theme = Theme();
    return theme ? theme->Programme() : nullptr;
}

std::shared_ptr<Sprout::Student> Level::Student() const
{
    auto programme = Programme();
    return programme ? programme->Student() : nullptr;
}

std::shared_ptr<Engine::Sprite> Level::PictureOf(BaseSpriteType type, std::shared_ptr<Engine::Sprite> custom) const
{
    switch (type) {
    case BaseSpriteType::Programme:
        // A missing programme or missing data leaves the switch and gives no picture; the custom
        // one is not used as a substitute.
        if (auto programme = Programme(); programme && programme->Data)
            return programme->Data->Icon();
        break;
    case BaseSpriteType::Theme:
        if (auto theme = Theme(); theme && theme->Data)
            return theme->Data->Icon();
        break;
    case BaseSpriteType::Module:
        if (auto module = Module(); module && module->Data)
            return module->Data->Icon();
        break;
    case BaseSpriteType::Custom:
        return custom;
    }
    return nullptr;
}

void Level::LoadProgression(Sprout::Module& module, StateEventChannel& stateEventChannel, Animation animation)
{
    // Must come before the clamp: with no levels, last would be -1 and the clamp's bounds would be
    // the wrong way round.
    if (Engine::Guard::Refuses(module.Levels.empty(), "The module " + module.NameKey() + " has no level to show"))
        return;
    const int last = static_cast<int>(module.Levels.size()) - 1;
    // With 4 levels, a progression of 7 gives index 3 and one of -1 gives index 0. Only the index
    // is corrected, the module keeps its stored progression.
    const int index = std::clamp(module.Progression, 0, last);
    std::shared_ptr<Level> level = module.Levels[static_cast<std::size_t>(index)];
    if (index != module.Progression && !level->_warnedPastEnd) {
        level->_warnedPastEnd = true;
        Engine::Log::Warning("The module " + module.NameKey() + " has no level at progression " +
                             std::to_string(module.Progression) + ": its level " + std::to_string(index + 1) +
                             " is shown again");
    }
    level->Load(stateEventChannel, animation);
}

void Level::SetCloseAction(LevelState& levelState, StateEventChannel& stateEventChannel)
{
    // The home type is looked up when the screen closes, not now. The channel is held by address
    // and has to outlive the callback.
    levelState.OnClosed = [channel = &stateEventChannel] {
        if (Engine::Guard::Refuses(!channel->HomeType, "No home screen to go back to"))
            return;
        channel->SetState(*channel->HomeType, Animation::None);
    };
}

void Level::SetNextLevel(StateEventChannel& stateEventChannel, int pointsGained)
{
    std::shared_ptr<Sprout::Module> module = Module();
    if (Engine::Guard::Refuses(!module, "The level has no module"))
        return;
    // Progression goes first, as LoadProgression below reads it to choose the level; otherwise
    // this same level would come up again.
    module->IncreaseProgression();
    module->AddPoint(pointsGained);
    // Without a student only the module gets the points.
    if (std::shared_ptr<Sprout::Student> student = Student())
        student->AddPoints(pointsGained);
    LoadProgression(*module, stateEventChannel, Animation::Classic);
}

void Level::SaveToModuleDocument(const std::string& field, Cloud::Value answers) const
{
    auto module = Module();
    if (Engine::Guard::Refuses(!module, "The level has no module to save its answers in"))
        return;
    CloudSaver::SaveToModuleDocument(*module, field, std::move(answers));
}

Level::CompletionHandler Level::Completion(StateEventChannel& stateEventChannel, CompletionHandler onCompleted)
{
    // The weak reference works only for a level owned by a shared_ptr; for another one the lock
    // fails and the points are refused.
    return [level = weak_from_this(), channel = &stateEventChannel, onCompleted = std::move(onCompleted)](int points) {
        std::shared_ptr<Level> self = level.lock();
        if (Engine::Guard::Refuses(!self, "The level of this screen is gone"))
            return;
        // A handler given by the level type replaces the default entirely, so progression and
        // points are then its own affair.
        if (onCompleted)
            onCompleted(points);
        else
            self->SetNextLevel(*channel, points);
    };
}

} // namespace Sprout
