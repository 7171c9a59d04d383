#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelPictureWait.h"
#include "app/Plugins/Levels/LevelWithNavigationTitle.h"
#include "engine/Core/Handle.h"

namespace Engine {
class AssetReference;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

class DragAndDropLevelData;
class DragAndDropLevelState;

// Builds the texts of every game and set from the level's keys, fetches the flagged pictures, and
// shows the screen once, when they are all in.
class DragAndDropLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<DragAndDropLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

    // Read by tests: the screen the level was last shown on.
    DragAndDropLevelState* LastLevelState() const { return _lastLevelState.Get(); }

private:
    void SetData();
    void SetState();
    // A picture of the current load has come (or failed, or had no reference).
    void OnSpriteLoaded(int load, bool isQuestion, bool counted);
    void ShowWhenComplete();
    void Request(int load, const Engine::AssetReference& reference, std::shared_ptr<Engine::Sprite>& slot, bool isQuestion,
                 bool counted);

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    int _questionSpritesToLoad = 0;
    int _answerSpritesToLoad = 0;
    int _questionSpritesLoaded = 0;
    int _answerSpritesLoaded = 0;
    bool _areQuestionSpritesLoaded = false;
    bool _areAnswerSpritesLoaded = false;
    // Each load counts its own pictures; answers to an earlier one, or to one given up, are not counted.
    int _loads = 0;
    bool _textsDone = false;
    bool _shown = false;
    Sprout::LevelPictureWait _wait;
    Engine::Handle<DragAndDropLevelState> _lastLevelState;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
