/*
 * Runs the card games of a level in turn. StartQuestion enters CreateGame, which resets the
 * counters and has CreateGameCard fill the grid as each picture arrives. A touched card comes back
 * through CheckCardOpening, and a full selection is judged by CheckCardCorrection after a delay. A
 * match goes on to VanishCardsAndContinue, at once or after its explanation, and the last face
 * found leads to CreateGame with the next index. _cardPairCount is the size of a full selection,
 * not a number of pairs.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelView.h"

#include <algorithm>

#include "app/Plugins/Levels/GameTextKeys.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/FlippableCard.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/UI/GridLayoutGroup.h"

namespace Sprout::Levels::MemoryLevelSpace {

namespace {
constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float Bottom = 90;
} // namespace

Engine::Template MemoryLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<MemoryLevelState, MemoryLevelView>(
        "MemoryLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, MemoryLevelView& view) {
            Engine::SceneObject* cards = scene.CreateObject("Cards", &root);
            cards->Rect().Stretch();
            cards->Rect().SetOffsetMin({UIStyle::SideMargin, Bottom});
            cards->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
            auto* grid = cards->AddComponent<Engine::GridLayoutGroup>();
            grid->SetCellSize({CardSize, CardSize});
            grid->SetSpacing({UIStyle::BlockSpacing, UIStyle::BlockSpacing});
            grid->SetChildAlignment(Engine::Alignment::MiddleCenter);
            grid->SetShrinksToFit(true);
            view._cardsContainer = cards;
            view._cardGridLayout = grid;
            view._flipCardTemplate = FlippableCard::Template();
        });
}

int MemoryLevelView::FaceCount() const
{
    // Faces, not cards: 6 pictures with 2 copies each give 6, the number of matches that finish
    // the game.
    return static_cast<int>(_data->QuestionList().at(static_cast<std::size_t>(_currentGameIndex)).ImageRefList().size());
}

// Five points a game, however many tries it took: 3 games give 15.
int MemoryLevelView::Points() const { return static_cast<int>(_data->QuestionList().size()) * 5; }

std::vector<FlippableCard*> MemoryLevelView::Cards() const
{
    std::vector<FlippableCard*> cards;
    if (!_cardsContainer)
        return cards;
    for (Engine::SceneObject* child : _cardsContainer->Children()) {
        if (auto* card = child->GetComponent<FlippableCard>(); card && child->ActiveSelf())
            cards.push_back(card);
    }
    return cards;
}

void MemoryLevelView::StartQuestion()
{
    if (Engine::Guard::Refuses(!_data || _data->QuestionList().empty(), *this, "the memory level has no game"))
        return;
    _selectedCardList.clear();
    CreateGame(0);
}

void MemoryLevelView::CreateGame(int gameIndex)
{
    // An index equal to the number of games means that the last one is over: with 3 games,
    // CreateGame(3) ends here and leaves the counters as they are.
    if (gameIndex >= static_cast<int>(_data->QuestionList().size())) {
        // The popup may outlast this screen, so its callback holds a handle and gives no points
        // once the view is gone.
        Engine::Handle<MemoryLevelView> self(this);
        PointsPopup::Request(_data->Prefix(), "points_by_playing", Points(), [self] {
            if (self)
                self->OnCompleted.Raise(self->Points());
        });
        return;
    }
    _currentGameIndex = gameIndex;
    _cardPairCount = _data->QuestionList()[static_cast<std::size_t>(gameIndex)].CardCopyCount;
    _uncoveredCardCount = 0;
    _selectedCardList.clear();
    // Each game has its own title, numbered as its explanations are.
    OnTitleRequested.Raise(GameTextKeys::Key(_data->TitleTemplate, gameIndex));
    CreateGameCard();
    _isCheckingProcess = false;
}

void MemoryLevelView::CreateGameCard()
{
    Engine::Log::Info("CreateGameCard");
    if (Engine::Guard::Refuses(!_cardsContainer || !_flipCardTemplate, *this, "no card grid or template"))
        return;
    Utilities::UtilitiesClass::DestroyChildren(*_cardsContainer);
    // Each callback below keeps the number of its own load. If a picture asked for under load 1
    // arrives when _gameLoads is 2, it makes no cards.
    const int load = ++_gameLoads;
    _cardsMade = 0;
    const MemoryLevelData::QuestionInfo& game = _data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)];
    Engine::Handle<MemoryLevelView> self(this);
    for (std::size_t i = 0; i < game.ImageRefList().size(); ++i) {
        // The back and the copy count are captured by value, so a callback that runs late does not
        // need the game reference of this method.
        Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(
            game.ImageRefList()[i], [self, load, i, back = game.BackSprite, copies = game.CardCopyCount](std::shared_ptr<Engine::Sprite> front) {
                if (!self || self->_gameLoads != load)
                    return;
                for (int copy = 0; copy < copies; ++copy) {
                    auto* card = self->GetScene().InstantiateWith<FlippableCard>(self->_flipCardTemplate, self->_cardsContainer);
                    if (!card)
                        continue;
                    // The index is what the check compares, so a picture listed twice makes two
                    // faces that do not match each other.
                    card->InitializeFlipCard(back, front, static_cast<int>(i));
                    self->Listen(card->OnCardOpened, [raw = self.Get()](FlippableCard& opened) { raw->CheckCardOpening(opened); });
                    ++self->_cardsMade;
                    // The grid lays the cards out in sibling order: a random place among those made.
                    const int siblings = static_cast<int>(self->_cardsContainer->Children().size());
                    // Counting from the end keeps clear of children that this load did not make.
                    // With 10 children of which 4 are its own, this card included, the place is 6
                    // or later.
                    card->Object().SetSiblingIndex(siblings - self->_cardsMade + Engine::Random::Range(0, self->_cardsMade));
                }
            });
    }
}

void MemoryLevelView::CheckCardOpening(FlippableCard& card)
{
    // Cards touched while a full selection waits for its check are ignored, so the selection never
    // outgrows the copy count.
    if (static_cast<int>(_selectedCardList.size()) < _cardPairCount) {
        _selectedCardList.push_back(&card);
        card.FlipCard(true);
    }
    // The flag keeps such extra touches from starting a second check. With a copy count of 1, a
    // single card fills the selection and matches itself.
    if (static_cast<int>(_selectedCardList.size()) == _cardPairCount && !_isCheckingProcess) {
        _isCheckingProcess = true;
        // Owned by the screen: a check still waiting when the child leaves is dropped with it.
        Invoke([this] { CheckCardCorrection(); }, CheckDelay);
    }
}

void MemoryLevelView::CheckCardCorrection()
{
    _isCheckingProcess = false;
    // The selection can be empty here if the level was started afresh during the delay.
    if (_selectedCardList.empty())
        return;
    // Taken over before the cards turn or vanish, so that the child can begin a new selection
    // while these are still being dealt with.
    const std::vector<FlippableCard*> selected = std::move(_selectedCardList);
    _selectedCardList.clear();
    // Each card is compared with the first: ids 2, 2, 2 match, while 2, 2, 5 turn all three face
    // down again.
    const int imageId = selected.front()->ImageId();
    const bool match = std::all_of(selected.begin(), selected.end(), [imageId](const FlippableCard* card) { return card->ImageId() == imageId; });
    if (!match) {
        for (FlippableCard* card : selected)
            card->FlipCard(false);
        return;
    }
    if (!_data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)].HasExplanation) {
        VanishCardsAndContinue(selected);
        return;
    }
    // The cards may be gone by the time the child continues, so they are kept as handles and only
    // those still there vanish.
    std::vector<Engine::Handle<FlippableCard>> matched(selected.begin(), selected.end());
    Engine::Handle<MemoryLevelView> self(this);
    A::Popup()
        ->WithTitle(Sprout::Localization::GetString(GameTextKeys::Key(_data->ImageExplanationTemplate, _currentGameIndex, imageId)))
        .WithContinueButton([self, matched] {
            A::Popup()->Dismiss();
            if (!self)
                return;
            std::vector<FlippableCard*> cards;
            for (const auto& card : matched) {
                if (card)
                    cards.push_back(card.Get());
            }
            self->VanishCardsAndContinue(cards);
        })
        .Request();
}

void MemoryLevelView::VanishCardsAndContinue(const std::vector<FlippableCard*>& cards)
{
    for (FlippableCard* card : cards)
        card->VanishCard();
    // This counts matched faces and tests for equality, so with 6 faces the sixth match alone
    // brings on the next game.
    if (++_uncoveredCardCount == FaceCount())
        // The last cards shrink away before the next game takes their place.
        Invoke([this] { CreateGame(_currentGameIndex + 1); }, FlippableCard::VanishTime);
}

} // namespace Sprout::Levels::MemoryLevelSpace
