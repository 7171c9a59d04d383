/*
 * Leads the child through the games of a level, each in two phases: answering, then correction. A
 * tap on a card opens a popup, which offers the choices or, once the card may be explained, the
 * marked answers. The chosen index is kept in the card's widget, and the continue button waits
 * until every widget has one. The first continue announces the points and starts the correction;
 * the next moves to the following game or completes the level. Cards, widgets and explanation
 * flags share the same indexes throughout.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameController.h"

#include <algorithm>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupChoiceBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::IdentificationLevelSpace {

namespace {

constexpr float CardPopupWidth = 1000;
constexpr float WidePopupWidth = 1500;
constexpr float PictureHeight = 600;
constexpr float Separator = 15;

} // namespace

void GameController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The identification game has no subview"))
        return;
    // The index is captured rather than the widget, since it also finds the card's data and its
    // explanation flag.
    const std::vector<CardWrapper*> cards = View->Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i])
            _subscriptions.push_back(cards[i]->OnCardSelected.Subscribe([this, i] { OnCardSelected(i); }));
    }
    _subscriptions.push_back(View->OnContinueSelected.Subscribe([this] { OnContinueSelected(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<IdentificationLevelData> data)
{
    _data = std::move(data);
    _gameIndex = 0;
    SetupNextGame();
}

// Null both without data and past the last game; the callers use this to tell that nothing is left
// to play.
IdentificationAssetData* GameController::CurrentGame() const
{
    if (!_data || _gameIndex >= _data->Games.size())
        return nullptr;
    return &_data->Games[_gameIndex];
}

void GameController::SetupNextGame()
{
    IdentificationAssetData* game = CurrentGame();
    if (!game || !View)
        return;
    // One of the two titles is requested for every game, because the correction of the game before
    // has asked for its own. Index 0 raises "game1".
    if (game->GameHasTitle)
        OnGameTitleRequested.Raise("game" + std::to_string(_gameIndex + 1));
    else
        OnTitleRequested.Raise();
    _isExplanation = false;
    View->SetContinueButtonInteractable(false);
    _showCardExplanation.clear();
    const std::vector<CardWrapper*> cards = View->Cards();
    for (std::size_t i = 0; i < cards.size() && i < game->Cards.size(); ++i) {
        CardWrapper* widget = cards[i];
        widget->SetChoice(-1);
        // Each game is judged afresh: the last game's verdicts are not this one's.
        widget->IsCorrect = false;
        widget->SetSprite(game->Cards[i].Sprite);
        widget->SetText("...");
        widget->HideCorrection();
        // One flag for each card shown: OnCardSelected checks a tap against this list's size
        // before reading it.
        _showCardExplanation.push_back(false);
    }
}

void GameController::OnCardSelected(std::size_t card)
{
    IdentificationAssetData* game = CurrentGame();
    if (!game || card >= game->Cards.size() || card >= _showCardExplanation.size())
        return;
    const CardAssetData& data = game->Cards[card];
    auto popup = A::Popup();
    popup->WithWidth(CardPopupWidth);
    if (data.HasTitle)
        popup->WithTitle(data.Title);
    if (data.HasVideoUrl())
        popup->WithVideo(data.VideoUrl);
    else
        popup->WithImage(data.Sprite, CardPopupWidth, PictureHeight);
    // In the correction every card is explained; before it, only those already answered in a game
    // that explains at once. Such a card no longer offers choices, so its answer is final.
    if (_isExplanation || _showCardExplanation[card])
        AddExplanationContent(*popup, card);
    else
        AddGameContent(*popup, card);
    popup->Request();
}

void GameController::AddGameContent(PopupRequestor& popup, std::size_t card)
{
    const std::vector<ChoiceData>& choices = CurrentGame()->Cards[card].Choices;
    for (std::size_t k = 0; k < choices.size(); ++k)
        popup.WithChoice(
            choices[k].Text,
            [this, card, k](PopupChoiceBlock& block) {
                // The block is marked first, because OnChoiceSelected dismisses the popup it
                // belongs to.
                block.ToggleSelected(true);
                OnChoiceSelected(card, k);
            },
            PopupChoiceBlock::ChoiceType::None);
}

void GameController::OnChoiceSelected(std::size_t card, std::size_t choice)
{
    IdentificationAssetData* game = CurrentGame();
    CardWrapper* widget = View->Cards()[card];
    const ChoiceData& chosen = game->Cards[card].Choices[choice];
    widget->SetChoice(static_cast<int>(choice));
    widget->SetText(chosen.Text);
    // Asked after SetChoice, so that the answer just given counts and the last card enables the
    // button.
    View->SetContinueButtonInteractable(EveryCardAnswered());
    A::Popup()->Dismiss();
    if (!game->ShowImmediatelyExplanation)
        return;
    // Judged now: the explanation that follows is the one of this answer.
    widget->IsCorrect = chosen.IsCorrect;
    // The flag must be set before the card is opened again, or the popup would offer the choices
    // once more instead of the explanation.
    _showCardExplanation[card] = true;
    OnCardSelected(card);
}

void GameController::AddExplanationContent(PopupRequestor& popup, std::size_t card)
{
    const IdentificationAssetData& game = *CurrentGame();
    const CardAssetData& data = game.Cards[card];
    // Without a callback the choices can only be read. All are marked right or wrong, not just the
    // one the child chose.
    for (const ChoiceData& choice : data.Choices)
        popup.WithChoice(choice.Text, nullptr,
                         choice.IsCorrect ? PopupChoiceBlock::ChoiceType::Correct : PopupChoiceBlock::ChoiceType::Incorrect);
    popup.WithSeparator(Separator);
    if (game.CardsHaveExplanation) {
        popup.WithTitle(View->Cards()[card]->IsCorrect ? data.CorrectExplanation : data.IncorrectExplanation);
        popup.WithSeparator(Separator);
        // Both texts are measured, not only the one shown, so a card's popup has the same width
        // whether it was answered right or wrong. This replaces the width set in OnCardSelected.
        if (Engine::Text::Utf16Length(data.CorrectExplanation) > LongExplanation ||
            Engine::Text::Utf16Length(data.IncorrectExplanation) > LongExplanation)
            popup.WithWidth(WidePopupWidth);
    }
    popup.WithBackButton();
}

bool GameController::EveryCardAnswered() const
{
    const std::vector<CardWrapper*> cards = View->Cards();
    // Index 0 is a valid answer; only the -1 set at the start of a game means none.
    return std::all_of(cards.begin(), cards.end(), [](const CardWrapper* card) { return card->ChoiceSelected >= 0; });
}

void GameController::OnContinueSelected()
{
    IdentificationAssetData* game = CurrentGame();
    if (!game || !View)
        return;
    // The button waits for every answer; a tap that still comes early has nothing to judge.
    if (Engine::Guard::Refuses(!EveryCardAnswered(), "The identification game has a card without an answer"))
        return;
    const std::vector<CardWrapper*> cards = View->Cards();
    for (std::size_t i = 0; i < cards.size() && i < game->Cards.size(); ++i) {
        std::vector<ChoiceData>& choices = game->Cards[i].Choices;
        // Every choice is written, not just the chosen one, so that a mark from an earlier play is
        // cleared.
        for (std::size_t k = 0; k < choices.size(); ++k)
            choices[k].IsSelected = static_cast<int>(k) == cards[i]->ChoiceSelected;
    }
    // The phase changes only when the popup's button calls StartCorrection, so until then a
    // further continue still counts as the first.
    if (!_isExplanation) {
        A::Popup()
            ->WithDropsAnimation(false)
            .WithDescription(Engine::Text::Format(Sprout::Localization::GetString("points_by_answering2"), {Engine::Text::Arg(PointsPerGame)}))
            .WithContinueButton([this] {
                StartCorrection();
                A::Popup()->Dismiss();
            })
            .Request();
        return;
    }
    // After the last game the index equals the number of games, so CurrentGame gives null and
    // later taps find nothing to act on.
    ++_gameIndex;
    if (CurrentGame()) {
        SetupNextGame();
        return;
    }
    // The points depend on the number of games, not on the answers: three games give three times
    // PointsPerGame.
    OnCompleted.Raise(PointsPerGame * static_cast<int>(_data->Games.size()));
}

void GameController::StartCorrection()
{
    IdentificationAssetData* game = CurrentGame();
    if (!game || !View)
        return;
    OnExplanationTitleRequested.Raise();
    // From here taps on cards open explanations, and the next continue leaves the game.
    _isExplanation = true;
    const std::vector<CardWrapper*> cards = View->Cards();
    for (std::size_t i = 0; i < cards.size() && i < game->Cards.size(); ++i) {
        CardWrapper* widget = cards[i];
        const std::vector<ChoiceData>& choices = game->Cards[i].Choices;
        const int chosen = widget->ChoiceSelected;
        // The range is tested before the index is used, so a widget without a choice is judged
        // wrong. Cards judged at once are judged again here, with the same result.
        widget->IsCorrect = chosen >= 0 && chosen < static_cast<int>(choices.size()) && choices[static_cast<std::size_t>(chosen)].IsCorrect;
        if (widget->IsCorrect)
            widget->SetCorrectImage();
        else
            widget->SetIncorrectImage();
    }
}

} // namespace Sprout::Levels::IdentificationLevelSpace
