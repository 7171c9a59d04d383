#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::DragAndDropLevelSpace {

class DragAndDropLevelData;
class GameSubview;
class Option;
struct GameData;
struct SetData;

// Plays the games in order: each question of a game in the drop box, the cards it offers, the
// judging of every drop; after the last question the game's points popup and its correction;
// after the last game the level's points (5 a game, whatever the wrong drops).
class GameController {
public:
    static constexpr int PointsPerGame = 5;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    Engine::Event<const GameData&> OnCorrectionRequested;
    Engine::Event<int> OnCompleted;
    std::function<void(const std::string&)> OnTitleUpdate;

    void Initialize();
    // Shows the game subview and starts at the first game's first question.
    void Setup(std::shared_ptr<DragAndDropLevelData> data, std::function<void(const std::string&)> titleAction);
    // After a correction: the next game, or the level's points after the last.
    void ManageNextGame();

    // Read by tests.
    int GameIndex() const { return _gameIndex; }
    int SetIndex() const { return _setIndex; }
    std::vector<Option*> Options() const;

private:
    GameData& CurrentGame() const;
    SetData& CurrentSet() const;
    void SetupNextChoices();
    void SetupNextQuestion();
    void OnOptionDropped(Option* option);
    void ManageNextQuestion();
    Option* AddOption(int index, const std::string& text, std::shared_ptr<Engine::Sprite> sprite);

    std::shared_ptr<DragAndDropLevelData> _data;
    int _gameIndex = 0;
    int _setIndex = 0;
    std::vector<Engine::Handle<Option>> _options;
    std::vector<Engine::Subscription> _optionSubscriptions;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
