#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/Tween/Tween.h"

namespace Sprout::Levels::TrainLevelSpace {

class CategoryItem;
class EndNode;
class GameSubview;
class MovingItem;
class TrainGame;
class TrainLevelData;

// The track game: the picked pictures leave the start one at a time, the child sets the switches,
// and a picture at its own station scores while one at another waits to travel again. The game
// ends by itself once every picture has arrived, or by continue, which shows after two minutes.
// Its timed steps run on the subview, so they end with the screen's visit.
class GameController {
public:
    static constexpr int TOTAL_MOVING_ITEMS = 5;
    static constexpr float RESPAWN_TIME = 5.0f;
    // How long the spawning waits when nothing can leave (no picture waits, or every travelling
    // picture of the pool is on the track).
    static constexpr float WAIT_TIME = 2.5f;
    static constexpr float FIRST_SPAWN_TIME = 0.5f;
    static constexpr float CONTINUE_TIME = 120.0f;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    Engine::Event<const std::string&, int> OnNavigationTitleRequested;
    // Raised with the points when the child leaves the points popup.
    Engine::Event<int> OnCompleted;

    void Initialize();
    // A new game on a new track, with the picked pictures.
    void Setup(std::shared_ptr<TrainLevelData> data, const std::vector<CategoryItem*>& itemsSelected);
    void DestroyTrainGame();

    // Read by tests.
    TrainGame* Game() const { return _trainGame; }
    const std::vector<CategoryItem*>& Waiting() const { return _itemsSelected; }
    const std::vector<CategoryItem*>& OnTrack() const { return _itemMovedList; }
    const std::vector<MovingItem*>& Pool() const { return _movingItems; }
    int TotalCorrectAnswers() const { return _totalCorrectAnswers; }
    bool IsFinished() const { return _finished; }

private:
    void StartGame();
    void SpawnTrainObject();
    void OnEndNodeReached(EndNode& station, MovingItem& movingItem);
    void ContinueButtonAct();
    void Finish();
    void StopTimedSteps();

    std::shared_ptr<TrainLevelData> _data;
    TrainGame* _trainGame = nullptr;
    std::vector<CategoryItem*> _itemsSelected;
    std::vector<CategoryItem*> _itemMovedList;
    std::vector<MovingItem*> _movingItems;
    int _totalCorrectAnswers = 0;
    bool _finished = false;
    Engine::TweenPtr _spawnCall;
    Engine::TweenPtr _continueCall;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Subscription _trackSubscription;
};

} // namespace Sprout::Levels::TrainLevelSpace
