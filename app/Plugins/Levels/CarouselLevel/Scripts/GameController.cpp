/*
 * Keeps the position in the slideshow and tells the subview which picture to show. Initialize
 * connects the buttons' events and shows the subview; Setup must then supply the data, and until
 * it does both buttons do nothing. Moving changes the position first and then starts the slide, so
 * the two agree.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::CarouselLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The carousel has no subview"))
        return;
    _subscriptions.push_back(View->OnContinue.Subscribe([this] { OnContinue(); }));
    _subscriptions.push_back(View->OnBack.Subscribe([this] { OnBack(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<CarouselLevelData> data)
{
    if (Engine::Guard::Refuses(!View || !data || data->Sprites.empty(), "The carousel has no picture to show"))
        return;
    _data = std::move(data);
    View->InitCards(_data->Sprites.size());
    _currentCard = 0;
    View->ShowCard(_data->Sprites[0]);
}

void GameController::OnContinue()
{
    if (!_data)
        return;
    // The last picture stays the current one: the child may still go back from it.
    if (_currentCard + 1 < _data->Sprites.size()) {
        // With three pictures, position 1 moves on to 2; at 2 the test 3 < 3 fails and the points
        // popup is requested instead.
        ++_currentCard;
        View->ShowCardAnimated(_data->Sprites[_currentCard], false, _currentCard);
        return;
    }
    Sprout::PointsPopup::Request(Points, [this] { OnCompleted.Raise(Points); });
}

void GameController::OnBack()
{
    // The position is unsigned: going below 0 would wrap round to a huge index.
    if (!_data || _currentCard == 0)
        return;
    --_currentCard;
    View->ShowCardAnimated(_data->Sprites[_currentCard], true, _currentCard);
}

} // namespace Sprout::Levels::CarouselLevelSpace
