/*
 * Shows the questions of a drag-and-drop game with their answers. Initialize listens for the
 * subview's continue event and hides the subview, Setup refills and shows it, and Continue informs
 * the listeners before hiding it again.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionController.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameData.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Solution.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

void CorrectionController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The drag-and-drop correction has no subview"))
        return;
    _subscriptions.push_back(View->OnContinued.Subscribe([this] { Continue(); }));
    View->Toggle(false);
}

void CorrectionController::Setup(const GameData& game)
{
    if (!View)
        return;
    // Removes the solutions of an earlier game, which would otherwise stay in front of the new
    // ones.
    View->Clear();
    for (const SetData& set : game.Sets()) {
        Solution* solution = View->InstantiateSolution();
        if (!solution)
            return;
        // With a unique answer the right one alone; otherwise the question, an empty line, its answer.
        const std::string text = game.IsCorrectAnswerUnique() ? (set.MixedAnswers.empty() ? std::string() : set.MixedAnswers[0])
                                                              : set.Question + "\n\n" + set.Answer;
        // A set without mixed answers still gets its picture, with an empty text.
        solution->Set(set.QuestionSprite, text);
    }
    // Shown last, once every set has its solution.
    View->Toggle(true);
}

void CorrectionController::Continue()
{
    // Listeners run before Hide, so the correction is still showing while they do.
    OnContinued.Raise();
    Hide();
}

void CorrectionController::Hide()
{
    if (View)
        View->Toggle(false);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
