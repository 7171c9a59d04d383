/*
 * Fills the correction page from a game's data, one read-only card per entry of Cards(), and
 * passes the page's continue event on to its own listeners. Initialize sets up that relay and
 * hides the page; Setup can be repeated, since it clears the earlier cards first, and leaves the
 * page's visibility as it is.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionController.h"

#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameData.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::SortLevelSpace {

void CorrectionController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The sort correction has no subview"))
        return;
    _subscriptions.push_back(View->OnContinued.Subscribe([this] { OnContinued.Raise(); }));
    View->Toggle(false);
}

void CorrectionController::Setup(const GameData& gameData)
{
    if (!View)
        return;
    View->ClearCards();
    for (std::size_t k = 0; k < gameData.Cards().size(); ++k) {
        const CardData& data = gameData.Cards()[k];
        DraggableCard* card = View->InstantiateCard();
        if (!card)
            return;
        // The list is already in the right order, so the index gives the number: k = 0 with the
        // text "Sun" reads "1 - Sun".
        card->SetText(Engine::Text::Format("{0} - {1}", {Engine::Text::Arg(static_cast<int>(k + 1)), data.Text}));
        // Also in ladder mode: the correction shows each card with its picture.
        card->SetSprite(data.Sprite());
        card->ToggleCheckImage(false);
        card->SetCorrection();
    }
}

} // namespace Sprout::Levels::SortLevelSpace
