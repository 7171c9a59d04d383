#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::IdentificationLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float CardWidth = (1080 - 2 * UIStyle::SideMargin - UIStyle::BlockSpacing) / 2;
constexpr float CardHeight = 600;
constexpr float CardPadding = UIStyle::BlockSpacing;
constexpr float PictureSize = CardWidth - 2 * CardPadding;
constexpr float MarkSize = 96;
constexpr float SlotRadius = 24;

// A white card at that column and row: its picture, its answer under it, and in its top right
// corner the mark of its correction.
CardWrapper* Card(Engine::Scene& scene, Engine::SceneObject* page, const char* name, int column, int row)
{
    Engine::SceneObject* card = scene.CreateObject(name, page);
    Engine::RectTransform& rect = card->Rect();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({CardWidth, CardHeight});
    rect.SetAnchoredPosition({UIStyle::SideMargin + static_cast<float>(column) * (CardWidth + UIStyle::BlockSpacing),
                              -(Top + static_cast<float>(row) * (CardHeight + UIStyle::BlockSpacing))});
    auto* background = card->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* button = card->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);

    Engine::SceneObject* picture = ScreenTemplate::PlaceAtTop(scene, card, "Image", {PictureSize, PictureSize}, CardPadding);
    // The answer sits in a slot of its own, which says that the card waits for one.
    Engine::SceneObject* slot = ScreenTemplate::PlaceAtTop(scene, card, "Answer", {PictureSize, CardHeight - PictureSize - 3 * CardPadding},
                                                           PictureSize + 2 * CardPadding);
    auto* slotImage = slot->AddComponent<Engine::Image>();
    slotImage->SetColor(UIStyle::Background());
    slotImage->SetCornerRadius(SlotRadius);
    slotImage->SetRaycastTarget(false);
    Engine::SceneObject* text = scene.CreateObject("Text", slot);
    text->Rect().Stretch();
    text->Rect().SetOffsetMin({15, 0});
    text->Rect().SetOffsetMax({-15, 0});
    Engine::Label* label = WidgetTemplates::AddText(*text, {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                            .alignment = Engine::Alignment::MiddleCenter});

    Engine::SceneObject* correction = scene.CreateObject("Correction", card);
    correction->Rect().SetAnchors({1, 1}, {1, 1});
    correction->Rect().SetPivot({0.5f, 0.5f});
    correction->Rect().SetSizeDelta({MarkSize, MarkSize});
    correction->Rect().SetAnchoredPosition({-MarkSize / 3, -MarkSize / 3});
    Engine::Image* mark = ScreenTemplate::Picture(*correction);
    correction->SetActive(false);

    auto* wrapper = card->AddComponent<CardWrapper>();
    wrapper->_image = ScreenTemplate::Picture(*picture);
    wrapper->_text = label;
    wrapper->_button = button;
    wrapper->_correction = correction;
    wrapper->_correctionImage = mark;
    wrapper->_correctSprite = Engine::Sprite::Load("Pictures/Icons/correct.svg");
    wrapper->_incorrectSprite = Engine::Sprite::Load("Pictures/Icons/incorrect.svg");
    return wrapper;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    subview->_card1 = Card(scene, page, "Card1", 0, 0);
    subview->_card2 = Card(scene, page, "Card2", 1, 0);
    subview->_card3 = Card(scene, page, "Card3", 0, 1);
    subview->_card4 = Card(scene, page, "Card4", 1, 1);

    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page);
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void GameSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void GameSubview::SetContinueButtonInteractable(bool value)
{
    if (_continueButton)
        _continueButton->SetInteractable(value);
}

} // namespace Sprout::Levels::IdentificationLevelSpace
