/*
 * Fills the correction list with one card per activity and passes its continue button on.
 * Initialize hides the list and links the subview's event to the controller's own; Build replaces
 * the rows and leaves the list's visibility as it was.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionController.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionCard.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::ActivityLevelSpace {

void CorrectionController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The activity correction has no subview"))
        return;
    _subscriptions.push_back(View->OnContinued.Subscribe([this] { OnContinued.Raise(); }));
    View->Toggle(false);
}

void CorrectionController::Build(const ActivityLevelData& data)
{
    if (!View)
        return;
    View->Clear();
    for (const ActivityData& activity : data.Activities) {
        CorrectionCard* card = View->InstantiateCard();
        // A card that cannot be made ends the build: the rows before it stay, and later activities
        // get none.
        if (!card)
            return;
        card->SetSprite1(activity.ActivitySprite);
        card->SetText(activity.ActivityText + ActivityLevelData::Separator + activity.AnswerText);
        card->SetSprite2(activity.AnswerSprite);
        card->SetExplanation(activity.ExplanationText);
    }
}

} // namespace Sprout::Levels::ActivityLevelSpace
