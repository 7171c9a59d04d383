#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Levels/BaseSpriteType.h"
#include "app/Plugins/Levels/LevelState.h"
#include "app/Scripts/Animation.h"
#include "engine/Core/Guard.h"

namespace Cloud {
class Value;
}

namespace Engine {
class Sprite;
}

namespace Sprout {

class DatabaseConverter;
class LevelData;
class Module;
class Programme;
class Student;
class Theme;

// One level of a module of a student (or of a template module): it shows its screen, and the
// types that keep answers read them back from the module document.
class Level : public std::enable_shared_from_this<Level> {
public:
    virtual ~Level() = default;

    // Copied from the data when the level is made.
    int CycleMask = 0;

    std::shared_ptr<Sprout::Module> Module() const { return _module.lock(); }
    void SetModule(const std::shared_ptr<Sprout::Module>& module) { _module = module; }
    std::shared_ptr<Sprout::Theme> Theme() const;
    std::shared_ptr<Sprout::Programme> Programme() const;
    // Null in a template module.
    std::shared_ptr<Sprout::Student> Student() const;
    // The picture a level's data names: its programme's, theme's or module's icon, or for Custom
    // the level's own; none for any other value.
    std::shared_ptr<Engine::Sprite> PictureOf(BaseSpriteType type, std::shared_ptr<Engine::Sprite> custom) const;

    // Called once when the level is made.
    virtual void Initialize() {}
    // Called when the module is reset for a redo; the types that keep answers clear them.
    virtual void Reset() {}
    // Shows the level.
    virtual void Load(StateEventChannel& stateEventChannel, Animation animation) = 0;
    // False for a type whose Load shows nothing at all: the home does not wait for its screen.
    virtual bool ShowsAScreen() const { return true; }
    // Called whenever the module document is read.
    virtual void UpdateCloudData(const DatabaseConverter&) {}
    // The level's authored data, for the types that hand it out.
    virtual std::shared_ptr<LevelData> GetLevelData() const { return nullptr; }

    // Loads the module's level at its progression, or its last level when the progression has
    // passed the end (a module without an End level, or a stored progression out of range).
    static void LoadProgression(Sprout::Module& module, StateEventChannel& stateEventChannel, Animation animation);

protected:
    // The close button shows the student home at once; progression and points stay.
    void SetCloseAction(LevelState& levelState, StateEventChannel& stateEventChannel);
    // In this order: progression + 1, the module's points, the student's points, then the level at
    // the new progression.
    void SetNextLevel(StateEventChannel& stateEventChannel, int pointsGained);
    // Writes the child's answers into a field of the module document.
    void SaveToModuleDocument(const std::string& field, Cloud::Value answers) const;

    // What a level does with the points its screen reports; by default it goes on to the next level.
    using CompletionHandler = std::function<void(int)>;

    // The common path of every level type's Load: asks for the type's screen, ends what its last
    // visit left running, gives it a fresh completion (onCompleted, or SetNextLevel) and the
    // close action, lets the type prepare it (title, texts, data; a type without a close action
    // clears OnClosed here), then shows it.
    // The screen's callbacks hold the level weakly: a pooled screen may outlive its module.
    template <class TState>
    void ShowState(StateEventChannel& stateEventChannel, Animation animation, const std::function<void(TState&)>& prepare,
                   CompletionHandler onCompleted = {})
    {
        stateEventChannel.GetState<TState>([&](TState* state) {
            if (Engine::Guard::Refuses(!state, "The level's screen could not be made"))
                return;
            // A screen shown again for the next level of its type starts afresh.
            state->EndVisit();
            state->OnCompleted = Completion(stateEventChannel, std::move(onCompleted));
            SetCloseAction(*state, stateEventChannel);
            if (prepare)
                prepare(*state);
            stateEventChannel.SetState(state, animation);
        });
    }

private:
    CompletionHandler Completion(StateEventChannel& stateEventChannel, CompletionHandler onCompleted);

    std::weak_ptr<Sprout::Module> _module;
    // The last level warns once that it is shown again past the module's end.
    bool _warnedPastEnd = false;
};

} // namespace Sprout
