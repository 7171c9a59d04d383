/*
 * Builds the swipe game's screen and turns taps and swipes into yes, no, previous and info events.
 * Build creates the decorations, the answer buttons and then the card, and fills the pointers the
 * other methods use; AddListeners connects the widgets once those are set. The answer buttons and
 * the card's swipe end in the same yes and no events. The planet's state is a count of right
 * answers and the stage drawn from it, which a routine and its fades animate; each method that
 * changes the stage stops that animation first.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"

#include <algorithm>

#include "app/Plugins/Levels/SwipeLevel/Scripts/Card.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::SwipeLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float CardWidth = 800;
constexpr float CardButtonSize = 120;
constexpr float CardButtonInset = 30;
// The row fits with 20 to spare on each side: a button centred 300 from the middle reaches inward
// to 180, and the decoration reaches outward to 160.
constexpr float AnswerButtonSize = 240;
constexpr float AnswerButtonsBottom = 90;
constexpr float AnswerButtonsX = 300;
// The hand or the planet stands between the answer buttons.
constexpr float DecorationSize = 320;
// The card fills the height left above the answer buttons, whatever the screen's shape.
constexpr float CardBottom = AnswerButtonsBottom + AnswerButtonSize + UIStyle::PanelPadding;
// Of the card's height, the part under its picture that holds its text.
constexpr float TextPart = 0.3f;
constexpr int PlanetStages = 5;

// A round white button in a top corner of the card.
Engine::Button* CornerButton(Engine::Scene& scene, Engine::SceneObject* card, const char* name, const char* icon, bool left)
{
    Engine::Button* button = WidgetTemplates::RoundButton(scene, card, name, CardButtonSize, UIStyle::Background(), icon,
                                                          UIStyle::IconSize * 0.75f);
    Engine::RectTransform& rect = button->Object().Rect();
    // Anchor, pivot and inset switch side together, so the inset counts from the card's nearer
    // edge: x is 30 on the left and -30 on the right.
    rect.SetAnchors({left ? 0.0f : 1.0f, 1}, {left ? 0.0f : 1.0f, 1});
    rect.SetPivot({left ? 0.0f : 1.0f, 1});
    rect.SetAnchoredPosition({left ? CardButtonInset : -CardButtonInset, -CardButtonInset});
    return button;
}

Card* BuildCard(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* object = scene.CreateObject("Card", page);
    Engine::RectTransform& rect = object->Rect();
    // A dragged card turns and shrinks about its middle.
    rect.SetPivot({0.5f, 0.5f});
    // The width stays 800 about the middle while the height stretches with the page, so vertically
    // the offsets below are margins.
    rect.SetAnchors({0.5f, 0}, {0.5f, 1});
    rect.SetOffsetMin({-CardWidth / 2, CardBottom});
    rect.SetOffsetMax({CardWidth / 2, -Top});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* card = object->AddComponent<Card>();
    card->_rectTransform = &rect;
    card->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    // The picture lies under the corner buttons, the text under the picture.
    Engine::SceneObject* picture = scene.CreateObject("Image", object);
    picture->Rect().SetAnchors({0, TextPart}, {1, 1});
    picture->Rect().SetOffsetMin({UIStyle::PanelPadding, 0});
    // The top margin is the corner buttons' inset and size, 30 + 120 = 150, plus half a block
    // spacing, which keeps the picture clear of them.
    picture->Rect().SetOffsetMax({-UIStyle::PanelPadding, -(CardButtonInset + CardButtonSize + UIStyle::BlockSpacing / 2)});
    card->_image = ScreenTemplate::Picture(*picture);
    Engine::SceneObject* text = scene.CreateObject("Text", object);
    text->Rect().SetAnchors({0, 0}, {1, TextPart});
    text->Rect().SetOffsetMin({UIStyle::PanelPadding, UIStyle::PanelPadding});
    text->Rect().SetOffsetMax({-UIStyle::PanelPadding, 0});
    card->_text = WidgetTemplates::AddText(*text, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::BodySize, .bold = true,
                                                   .alignment = Engine::Alignment::MiddleCenter});
    card->_previousButton = CornerButton(scene, object, "PreviousButton", "Pictures/Icons/back.svg", true);
    card->_infoButton = CornerButton(scene, object, "InfoButton", "Pictures/Icons/info.svg", false);
    return card;
}

Engine::Button* AnswerButton(Engine::Scene& scene, Engine::SceneObject* page, const char* name, const Engine::Color& color,
                             const char* icon, float x)
{
    Engine::Button* button = WidgetTemplates::RoundButton(scene, page, name, AnswerButtonSize, color, icon, AnswerButtonSize / 2);
    Engine::RectTransform& rect = button->Object().Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({x, AnswerButtonsBottom});
    return button;
}

// A picture filling its parent, faded as a whole.
Engine::CanvasGroup* FadedPicture(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, Engine::Image*& image)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().Stretch();
    image = ScreenTemplate::Picture(*object);
    return object->AddComponent<Engine::CanvasGroup>();
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    // Between the answer buttons, its arrows beside the button each swipe stands for.
    auto decoration = [&](const char* name) {
        Engine::SceneObject* object = scene.CreateObject(name, page);
        object->Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
        object->Rect().SetPivot({0.5f, 0.5f});
        object->Rect().SetSizeDelta({DecorationSize, DecorationSize});
        // The pivot is the middle here but the lower edge on the answer buttons, so half a button
        // is added: 90 + 120 = 210, the height of their centres.
        object->Rect().SetAnchoredPosition({0, AnswerButtonsBottom + AnswerButtonSize / 2});
        return object;
    };
    subview->_yesNoHand = decoration("YesNoHand");
    ScreenTemplate::Picture(*subview->_yesNoHand)->SetSprite(Engine::Sprite::Load("Pictures/SwipeLevel/Hand.svg"));
    subview->_waterPlanet = decoration("WaterPlanet");
    subview->_planetCG = FadedPicture(scene, subview->_waterPlanet, "Planet", subview->_planetImage);
    Engine::Image* can = nullptr;
    subview->_wateringCanCG = FadedPicture(scene, subview->_waterPlanet, "WateringCan", can);
    can->SetSprite(Engine::Sprite::Load("Pictures/EndLevel/WateringCan3.svg"));
    // The index in the list is the stage, so the pictures are loaded in order, Planet0 to Planet4.
    for (int stage = 0; stage < PlanetStages; ++stage)
        subview->_planetSprites.push_back(Engine::Sprite::Load("Pictures/SwipeLevel/Planet" + std::to_string(stage) + ".svg"));

    subview->_noButton = AnswerButton(scene, page, "NoButton", UIStyle::No(), "Pictures/YNLevel/No.svg", -AnswerButtonsX);
    subview->_yesButton = AnswerButton(scene, page, "YesButton", UIStyle::Yes(), "Pictures/YNLevel/Yes.svg", AnswerButtonsX);
    // Built last: a dragged card passes over everything else.
    subview->_card = BuildCard(scene, page);
    return subview;
}

void GameSubview::AddListeners()
{
    if (_yesButton)
        Listen(_yesButton->OnClick, [this] {
            if (!RefusesAnswer())
                OnYesSelected.Raise();
        });
    if (_noButton)
        Listen(_noButton->OnClick, [this] {
            if (!RefusesAnswer())
                OnNoSelected.Raise();
        });
    if (!_card)
        return;
    Listen(_card->OnInfoButtonSelected, [this] { OnInfoSelected.Raise(); });
    Listen(_card->OnPreviousButtonSelected, [this] { OnPreviousSelected.Raise(); });
    // A swipe does not pass the RefusesAnswer test that guards the taps: right raises yes and
    // anything else no.
    Listen(_card->OnSwipeDone, [this](bool right) {
        if (right)
            OnYesSelected.Raise();
        else
            OnNoSelected.Raise();
    });
}

bool GameSubview::RefusesAnswer() const { return _card && _card->IsHidden(); }

void GameSubview::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    if (_card && _card->_image) {
        // The null test comes before the move, which empties picture. Without a picture the image
        // object is switched off.
        _card->_image->Object().SetActive(picture != nullptr);
        _card->_image->SetSprite(std::move(picture));
    }
}

void GameSubview::SetText(const std::string& text)
{
    if (_card && _card->_text)
        _card->_text->SetText(text);
}

void GameSubview::ActivateWaterGame(bool value)
{
    _isWaterGame = value;
    if (_waterPlanet)
        _waterPlanet->SetActive(value);
    if (_yesNoHand)
        _yesNoHand->SetActive(!value);
}

void GameSubview::ResetWaterPlanet()
{
    // Stopped first, or the routine could still swap the picture or start a fade after the values
    // below are set.
    StopWatering();
    _wateredCount = 0;
    _imageIndex = 0;
    if (_wateringCanCG)
        _wateringCanCG->SetAlpha(0);
    if (_planetCG)
        _planetCG->SetAlpha(1);
    SetPlanetPicture();
}

void GameSubview::WaterThePlanet()
{
    // A watering still under way ends on the stage it was bringing.
    StopWatering();
    // _imageIndex still holds the stage of the watering just stopped, so its picture is put up
    // before the index moves on.
    SetPlanetPicture();
    ++_wateredCount;
    // The count runs on past the last stage while the index stops there: with five pictures, count
    // 6 gives index 4. With no pictures the index stays 0. PlanetStage reports the new stage at
    // once, before the picture changes.
    _imageIndex = std::min(_wateredCount, std::max(0, static_cast<int>(_planetSprites.size()) - 1));
    _watering = StartRoutine(Watering());
}

void GameSubview::UnwaterThePlanet()
{
    StopWatering();
    // Taking back lowers the count, not the stage: from 6 it goes to 5 and the planet stays at
    // stage 4; only a count of 3 brings stage 3. It stops at 0.
    _wateredCount = std::max(0, _wateredCount - 1);
    _imageIndex = std::min(_wateredCount, std::max(0, static_cast<int>(_planetSprites.size()) - 1));
    // A stopped watering may have left both pictures half faded, so their alphas are set outright.
    if (_wateringCanCG)
        _wateringCanCG->SetAlpha(0);
    if (_planetCG)
        _planetCG->SetAlpha(1);
    SetPlanetPicture();
}

void GameSubview::SetPlanetPicture()
{
    // The bound also covers an empty list, where index 0 is already out of range and the picture
    // is left as it was.
    if (_planetImage && _imageIndex < static_cast<int>(_planetSprites.size()))
        _planetImage->SetSprite(_planetSprites[static_cast<std::size_t>(_imageIndex)]);
}

void GameSubview::StopWatering()
{
    // Zero stands for no watering. The fades are tweens of their own, so stopping the routine is
    // not enough and each is killed as well.
    if (_watering != 0)
        StopRoutine(_watering);
    _watering = 0;
    for (const Engine::TweenPtr& fade : _fades)
        fade->Kill();
    _fades.clear();
}

Engine::Routine GameSubview::Watering()
{
    auto fade = [this](Engine::CanvasGroup* group, float to) {
        if (!group)
            return;
        // Each fade lasts one step and is kept in _fades, where StopWatering can reach it.
        Engine::TweenPtr tween = Engine::Tweens::Fade(*group, to, WateringStep);
        tween->SetOwner(this);
        _fades.push_back(std::move(tween));
    };
    fade(_wateringCanCG, 1);
    fade(_planetCG, 0);
    co_await Engine::WaitSeconds{WateringStep};
    // At 0.25 s the planet has had its step to fade out, so the swap goes unseen. The new stage
    // starts to fade in at 0.5 s, and the routine ends at 0.75 s.
    SetPlanetPicture();
    co_await Engine::WaitSeconds{WateringStep};
    fade(_wateringCanCG, 0);
    fade(_planetCG, 1);
    co_await Engine::WaitSeconds{WateringStep};
    _fades.clear();
    // Back to zero, so that a later StopWatering does not try to stop a routine that has ended.
    _watering = 0;
}

} // namespace Sprout::Levels::SwipeLevelSpace
