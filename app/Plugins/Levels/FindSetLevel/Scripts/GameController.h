#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::FindSetLevelSpace {

class Choice;
class FindSetLevelData;
class GameSubview;
struct GameData;

// The pairing: a tap on an item of each column judges them; a right pair is coloured by its set
// and locked, a wrong one flashes and is let go. Three pairs end a game; after the last game a
// popup gives five drops.
class GameController {
public:
    // Seconds a judged pair is shown before the next tap counts.
    static constexpr float AnswerTime = 0.5f;
    static constexpr int PairsPerGame = 3;
    static constexpr int Points = 5;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised when the child leaves the points popup.
    Engine::Event<> OnCompleted;

    void Initialize();
    // Starts the level's first game afresh; updateLevelTitle sets a game's title key.
    void Setup(std::shared_ptr<FindSetLevelData> data, std::function<void(const std::string&)> updateLevelTitle);
    void SetupChoices();
    void OnChoiceSelected(Choice& choice);
    bool IsChoiceFromSamePart(const std::string& choiceID) const;
    bool AreChoicesPairs(const std::string& choiceID) const;
    void CheckAnswer(Choice& choice);
    void SetNextGame();
    void CompleteGame();

    int GameIndex() const { return _gameIndex; }
    int AnswersDone() const { return _answersDone; }
    bool CanAnswer() const { return _canAnswer; }
    Choice* ChoiceSelected() const { return _choiceSelected; }

private:
    const GameData& CurrentGame() const;
    void ResetAll();

    std::shared_ptr<FindSetLevelData> _data;
    int _gameIndex = 0;
    Choice* _choiceSelected = nullptr;
    int _answersDone = 0;
    bool _canAnswer = true;
    std::function<void(const std::string&)> _updateLevelTitle;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::FindSetLevelSpace
