/*
 * Runs one round of the track game, from the instructions popup to the points popup. A picked
 * picture moves from the waiting list to the travelling list when it spawns; on arrival it leaves
 * that list, and goes back to waiting if the station was wrong. The round is over when both lists
 * are empty. A fixed pool of moving items carries the pictures, and a hidden one counts as free.
 * Initialize comes before Setup, and spawning starts only once the instructions are left.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/GameController.h"

#include <algorithm>

#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/EndNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/StartNode.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainGame.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::TrainLevelSpace {

namespace {
constexpr const char* CorrectItemsKey = "train_correct_items";
}

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The train game has no subview"))
        return;
    // Kept in a list that DestroyTrainGame leaves alone, so the continue button stays connected
    // from one round to the next.
    _subscriptions.push_back(View->OnContinueSelected.Subscribe([this] { ContinueButtonAct(); }));
    View->Toggle(false);
    _itemMovedList.clear();
}

// Can be called while a round is running, since the old one is torn down first. The picked list
// must not be this controller's own Waiting() or OnTrack(), as the teardown empties both before
// the list is read.
void GameController::Setup(std::shared_ptr<TrainLevelData> data, const std::vector<CategoryItem*>& itemsSelected)
{
    if (Engine::Guard::Refuses(!View || !data, "The train game has nothing to play"))
        return;
    DestroyTrainGame();
    _data = std::move(data);
    _totalCorrectAnswers = 0;
    _finished = false;
    // A coin for each picture: those that drew false leave first, each group in the picking order.
    std::vector<std::pair<bool, CategoryItem*>> drawn;
    for (CategoryItem* item : itemsSelected)
        drawn.emplace_back(Engine::Random::Range(0, 2) == 1, item);
    // False sorts before true and ties keep their order: A true, B false, C true, D false become
    // B, D, A, C.
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _itemsSelected.clear();
    for (const auto& [key, item] : drawn)
        _itemsSelected.push_back(item);
    _itemMovedList.clear();

    _trainGame = View->InstantiateGame(_data->Game());
    if (!_trainGame)
        return;
    _trackSubscription = _trainGame->OnEndNodeReached.Subscribe([this](EndNode& station, MovingItem& item) { OnEndNodeReached(station, item); });
    _trainGame->Setup(*_data);
    View->ToogleContinueButton(false);
    // Counted from here rather than from StartGame, so time spent reading the instructions is part
    // of the two minutes.
    _continueCall = View->Invoke([this] { View->ToogleContinueButton(true); }, CONTINUE_TIME);
    OnNavigationTitleRequested.Raise(CorrectItemsKey, _totalCorrectAnswers);
    A::Popup()
        ->WithDescription(_data->Instructions)
        .WithContinueButton([this] {
            A::Popup()->Dismiss();
            StartGame();
        })
        .Request();
}

void GameController::StartGame()
{
    // The popup can outlast its round; once the track is destroyed or the round finished, leaving
    // it starts nothing.
    if (!_trainGame || _finished)
        return;
    _movingItems.clear();
    for (int i = 0; i < TOTAL_MOVING_ITEMS; ++i) {
        MovingItem* item = View->InstantiateItem();
        if (!item)
            return;
        item->Object().Rect().SetLocalScale({2, 2});
        // Hidden marks it as free for SpawnTrainObject.
        item->Toggle(false);
        _movingItems.push_back(item);
    }
    // Without waits, the five items of the pool leave at about 0.5, 5.5, 10.5, 15.5 and 20.5
    // seconds. If none has arrived by 25.5, the sixth picture tries again every 2.5 seconds.
    _spawnCall = View->Invoke([this] { SpawnTrainObject(); }, FIRST_SPAWN_TIME);
}

// One step of a chain that schedules its own successor, so at most one spawn is pending. The chain
// stops when the round finishes or the track is gone.
void GameController::SpawnTrainObject()
{
    if (_finished || !_trainGame)
        return;
    if (_itemsSelected.empty()) {
        // Nothing waits and nothing travels: every picture has arrived (or none was picked).
        if (_itemMovedList.empty()) {
            // Reached when nothing was picked; otherwise the last correct arrival normally
            // finishes the round itself.
            Finish();
            return;
        }
        // Pictures still travelling may reach a wrong station and come back to the waiting list,
        // so the chain has to go on.
        _spawnCall = View->Invoke([this] { SpawnTrainObject(); }, WAIT_TIME);
        return;
    }
    const auto free = std::find_if(_movingItems.begin(), _movingItems.end(), [](const MovingItem* item) { return item->IsHiden(); });
    if (free == _movingItems.end()) {
        // Every travelling picture is on the track: the next one waits for one to arrive.
        _spawnCall = View->Invoke([this] { SpawnTrainObject(); }, WAIT_TIME);
        return;
    }
    // Draws from the whole waiting list, returned pictures included. The index is valid because
    // the list isn't empty here and the range leaves out its upper bound.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_itemsSelected.size())));
    CategoryItem* item = _itemsSelected[index];
    _itemsSelected.erase(_itemsSelected.begin() + static_cast<std::ptrdiff_t>(index));
    MovingItem* moving = *free;
    moving->Toggle(true);
    moving->SetMovingItem(*item);
    // Erased from one list and added to the other within the same step, so the picture isn't lost
    // to the check that ends the round.
    _itemMovedList.push_back(item);
    if (_trainGame->_startingNode)
        _trainGame->_startingNode->Move(moving->Object());
    Engine::Log::Info("spawned category : " + std::to_string(moving->Category()));
    _spawnCall = View->Invoke([this] { SpawnTrainObject(); }, RESPAWN_TIME);
}

// Settles an arrival: marks the station, scores or requeues the picture, then frees its moving
// item. Arrivals after the finish are ignored, so the score can't change behind the points popup.
void GameController::OnEndNodeReached(EndNode& station, MovingItem& movingItem)
{
    CategoryItem* item = movingItem.GetCategoryItem();
    if (_finished || !item)
        return;
    Engine::Log::Info("item category : " + std::to_string(movingItem.Category()) + " - home category : " + std::to_string(station.Category));
    if (movingItem.Category() == station.Category) {
        station.ShowValidationImage(View->ValidSprite());
        ++_totalCorrectAnswers;
        OnNavigationTitleRequested.Raise(CorrectItemsKey, _totalCorrectAnswers);
    } else {
        station.ShowValidationImage(View->InvalidSprite());
        // Requeued before the end check below, so a wrong arrival can't finish the round.
        _itemsSelected.push_back(item);
    }
    _itemMovedList.erase(std::remove(_itemMovedList.begin(), _itemMovedList.end(), item), _itemMovedList.end());
    // Hiding puts the item back in the pool for the next spawn.
    movingItem.Toggle(false);
    if (_itemMovedList.empty() && _itemsSelected.empty())
        Finish();
    Engine::Log::Info("_itemsSelected count : " + std::to_string(_itemsSelected.size()));
}

void GameController::ContinueButtonAct()
{
    // A second tap finds the round finished and doesn't open another popup.
    if (!_finished && _trainGame)
        Finish();
}

void GameController::Finish()
{
    // Set first, as the spawn chain, arrivals and the continue button test it to stay out of a
    // finished round.
    _finished = true;
    StopTimedSteps();
    View->ToogleContinueButton(false);
    const int points = _totalCorrectAnswers;
    A::Popup()
        ->WithDropsAnimation(false)
        .WithDescription(Engine::Text::Format(Sprout::Localization::GetString("points_by_playing"), {Engine::Text::Arg(points)}))
        .WithContinueButton([this, points] {
            // The points were copied into the callback, so they hold even if the running score is
            // reset before the popup is left.
            A::Popup()->Dismiss();
            OnCompleted.Raise(points);
        })
        .Request();
}

void GameController::StopTimedSteps()
{
    if (_spawnCall)
        _spawnCall->Kill();
    if (_continueCall)
        _continueCall->Kill();
    _spawnCall.reset();
    _continueCall.reset();
}

// Safe to call with no round running, as Setup does the first time. Timers and the track
// subscription go before the track, so neither can call back into a round being taken down.
void GameController::DestroyTrainGame()
{
    StopTimedSteps();
    _trackSubscription = {};
    // Only the pointers are dropped here; the moving items are children of the track and go with
    // it.
    _movingItems.clear();
    _itemMovedList.clear();
    _itemsSelected.clear();
    if (View)
        View->DestroyTrainGame(_trainGame);
    _trainGame = nullptr;
}

} // namespace Sprout::Levels::TrainLevelSpace
