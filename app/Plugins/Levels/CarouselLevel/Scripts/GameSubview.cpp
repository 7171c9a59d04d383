/*
 * Builds the slideshow's page and animates it. Two card frames are enough for a show of any
 * length: one holds the picture on show, the other brings in the next, and they swap roles at each
 * move. InitCards must come first, since it makes the frames and the dots; ShowCard then places
 * the first picture and ShowCardAnimated slides in the later ones. The buttons just raise events,
 * and it is for the listener to choose the picture. EndTransition closes both ways of showing a
 * picture.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/Card.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::CarouselLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
// Two buttons and the gap between them fill the width left by the side margins.
constexpr float ButtonWidth = (1080 - 2 * UIStyle::SideMargin - UIStyle::BlockSpacing) / 2;
constexpr float DotSize = 30;
// Room for the enlarged dot: 30 * 1.5 = 45, so marking a dot does not reach outside the row.
constexpr float DotsHeight = DotSize * GameSubview::CurrentDotScale;
constexpr float DotsBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
// The page is stacked from the bottom edge up: buttons, dots, then cards. Each height builds on
// the one below, so a change to ButtonBottom moves the dots and the lower edge of the cards with
// it.
constexpr float CardsBottom = DotsBottom + DotsHeight + UIStyle::PanelPadding;

Engine::Template CardPrefab()
{
    return {"Card", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* frame = scene.CreateObject("Card", parent);
                frame->Rect().Stretch();
                // The picture is a child of the frame, so the fitter can change the picture's
                // shape while the slide moves the whole frame.
                Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
                Engine::Image* image = ScreenTemplate::Picture(*picture);
                // Rounds the placeholder of a picture that could not be had.
                image->SetCornerRadius(UIStyle::PanelRadius);
                auto* card = frame->AddComponent<Card>();
                card->_image = image;
                card->_aspectRatioFitter = picture->AddComponent<Engine::AspectRatioFitter>();
                return frame;
            }};
}

Engine::Template PointPrefab()
{
    return {"Dot", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* dot = scene.CreateObject("Dot", parent);
                dot->Rect().SetSizeDelta({DotSize, DotSize});
                auto* image = dot->AddComponent<Engine::Image>();
                image->SetColor(UIStyle::Disabled());
                // Half the side as corner radius turns the square into a circle.
                image->SetCornerRadius(DotSize / 2);
                image->SetRaycastTarget(false);
                return dot;
            }};
}

// A button of the bottom row, at the left or the right margin.
Sprout::SproutButton* BottomButton(Engine::Scene& scene, Engine::SceneObject* page, WidgetTemplates::ButtonStyle style, bool left)
{
    Sprout::SproutButton* button = WidgetTemplates::Button(scene, page, "", style);
    Engine::RectTransform& rect = button->Object().Rect();
    // Anchor and pivot sit on the same side, so the horizontal position is the distance from that
    // edge: positive inwards from the left, negative inwards from the right.
    const float side = left ? 0.0f : 1.0f;
    rect.SetAnchors({side, 0}, {side, 0});
    rect.SetPivot({side, 0});
    rect.SetSizeDelta({ButtonWidth, UIStyle::ButtonHeight});
    rect.SetAnchoredPosition({left ? UIStyle::SideMargin : -UIStyle::SideMargin, ButtonBottom});
    return button;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    Engine::SceneObject* cards = scene.CreateObject("Cards", page);
    cards->Rect().Stretch();
    // Stretched over the page, then drawn in: the minimum offset counts from the bottom left
    // corner, the maximum from the top right, which is why its values are negative.
    cards->Rect().SetOffsetMin({UIStyle::SideMargin, CardsBottom});
    cards->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    subview->_cardsContainer = cards;
    subview->_cardPrefab = CardPrefab();

    Engine::SceneObject* dots = scene.CreateObject("Dots", page);
    dots->Rect().SetAnchors({0, 0}, {1, 0});
    dots->Rect().SetPivot({0.5f, 0});
    // The anchors span the page's width, so a width of 0 here means exactly as wide as the page.
    dots->Rect().SetSizeDelta({0, DotsHeight});
    dots->Rect().SetAnchoredPosition({0, DotsBottom});
    auto* row = dots->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(DotSize);
    // The row places the dots but leaves them the size their template gave them.
    row->SetChildControl(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(Engine::Alignment::MiddleCenter);
    subview->_pointsContainer = dots;
    subview->_pointPrefab = PointPrefab();

    subview->_backButton = BottomButton(scene, page, WidgetTemplates::ButtonStyle::Secondary, true);
    subview->_continueButton = BottomButton(scene, page, WidgetTemplates::ButtonStyle::Primary, false);
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
    if (_backButton)
        _backButton->SetText(Sprout::Localization::GetStringToUpper("back"));
}

void GameSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinue.Raise(); });
    if (_backButton)
        _backButton->AddListener([this] { OnBack.Raise(); });
}

// Can be called again for another slideshow: frames already made are kept, and the dot row grows
// or shrinks to the new count. Going from 5 pictures to 3 removes the last two dots; going from 3
// to 5 adds two.
void GameSubview::InitCards(std::size_t count)
{
    if (Engine::Guard::Refuses(!_cardsContainer || !_pointsContainer, *this, "no card area or dot row"))
        return;
    _currentFrameIndex = 0;
    for (Card*& frame : previewCards) {
        if (frame)
            continue;
        frame = GetScene().InstantiateWith<Card>(_cardPrefab, _cardsContainer);
        if (Engine::Guard::Refuses(!frame, *this, "the card template makes no card"))
            return;
    }
    while (dotList.size() < count) {
        Engine::SceneObject* dot = GetScene().Instantiate(_pointPrefab, _pointsContainer);
        if (Engine::Guard::Refuses(!dot, *this, "the dot template makes nothing"))
            return;
        dotList.push_back(dot);
    }
    while (dotList.size() > count) {
        // Hidden now, so that the row lays out the dots that stay alone.
        dotList.back()->SetActive(false);
        // Destroyed before the pop, while the list still gives the pointer.
        GetScene().Destroy(dotList.back());
        dotList.pop_back();
    }
    for (Card* frame : previewCards)
        frame->Object().SetActive(false);
    // No dot is the current one yet: all at their own size.
    MarkDot(count);
}

// Shows the picture without a slide and puts frame 0 back in charge, whichever frame was in use
// before. Without frames, that is before InitCards, nothing happens.
void GameSubview::ShowCard(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!previewCards[0] || !previewCards[1])
        return;
    _currentFrameIndex = 0;
    _cardIndex = 0;
    previewCards[0]->SetSprite(std::move(sprite));
    previewCards[0]->Object().SetActive(true);
    // An earlier slide may have left this frame a full width to the side.
    previewCards[0]->Rect().SetAnchoredPosition({0, 0});
    previewCards[1]->Object().SetActive(false);
    MarkDot(0);
    // Sets the buttons for the first picture: continue on, back off, since _cardIndex is 0.
    EndTransition();
}

// Puts the new picture in the idle frame just outside the card area, then moves both frames the
// same way for the same time, so they travel as one strip. The index serves the dots and the back
// button; the picture itself comes from the caller.
void GameSubview::ShowCardAnimated(std::shared_ptr<Engine::Sprite> sprite, bool fromLeft, std::size_t index)
{
    if (!previewCards[0] || !previewCards[1])
        return;
    _cardIndex = index;
    Card* outgoing = previewCards[_currentFrameIndex];
    // Switches between 0 and 1. From here on _currentFrameIndex names the incoming frame, which
    // EndTransition relies on to hide the other.
    _currentFrameIndex = (_currentFrameIndex + 1) % 2;
    Card* incoming = previewCards[_currentFrameIndex];
    incoming->SetSprite(std::move(sprite));
    incoming->Object().SetActive(true);
    outgoing->Object().SetActive(true);
    // By the canvas's width in its own units, whatever the window's size in pixels.
    const Engine::Canvas* canvas = Object().GetComponentInParent<Engine::Canvas>();
    const float width = canvas ? canvas->Size().x : Engine::Canvas::ReferenceResolution.x;
    // Going back with a width of 1080, the new picture starts at -1080 and moves to 0 while the
    // old one goes from 0 to 1080.
    incoming->Rect().SetAnchoredPosition({fromLeft ? -width : width, 0});
    Engine::Tweens::MoveAnchoredX(outgoing->Rect(), fromLeft ? width : -width, SlideTime)->SetOwner(this);
    Engine::Tweens::MoveAnchoredX(incoming->Rect(), 0, SlideTime)->SetOwner(this).OnComplete([this] { EndTransition(); });
    MarkDot(index);
    // Both buttons stay off until EndTransition: a second move during the slide would reuse the
    // frame that is still leaving.
    if (_continueButton)
        _continueButton->SetInteractable(false);
    if (_backButton)
        _backButton->SetInteractable(false);
}

// Each dot is set again, so the mark leaves the old one without remembering it. An index past the
// last dot marks none.
void GameSubview::MarkDot(std::size_t index)
{
    for (std::size_t i = 0; i < dotList.size(); ++i) {
        const bool current = i == index;
        dotList[i]->Rect().SetLocalScale(current ? Engine::Vector2{CurrentDotScale, CurrentDotScale} : Engine::Vector2{1, 1});
        if (auto* image = dotList[i]->GetComponent<Engine::Image>())
            image->SetColor(current ? UIStyle::Primary() : UIStyle::Disabled());
    }
}

// Brings the buttons back and hides the frame that is not in charge, leaving it free for the next
// slide. It runs at the end of a slide and directly from ShowCard.
void GameSubview::EndTransition()
{
    if (_continueButton)
        _continueButton->SetInteractable(true);
    // There is nothing before the first picture.
    if (_backButton)
        _backButton->SetInteractable(_cardIndex != 0);
    if (Card* hidden = previewCards[(_currentFrameIndex + 1) % 2])
        hidden->Object().SetActive(false);
}

} // namespace Sprout::Levels::CarouselLevelSpace
