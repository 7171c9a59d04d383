#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::IdentificationLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
constexpr float Gap = UIStyle::BlockSpacing;
constexpr float CardWidth = (1080 - 2 * UIStyle::SideMargin - Gap) / 2;
constexpr float CardHeight = 600;
constexpr float CardPadding = UIStyle::BlockSpacing;
constexpr float PictureSize = CardWidth - 2 * CardPadding;
constexpr float GridWidth = 2 * CardWidth + Gap;
constexpr float GridHeight = 2 * CardHeight + Gap;
constexpr float MarkSize = 96;
constexpr float SlotRadius = 24;

// Stretches the object over that part of its parent, given in the parent's units from its top left.
void Place(Engine::SceneObject& object, float left, float top, float width, float height, float parentWidth, float parentHeight)
{
    object.Rect().SetAnchors({left / parentWidth, 1 - (top + height) / parentHeight}, {(left + width) / parentWidth, 1 - top / parentHeight});
    object.Rect().SetOffsetMin({0, 0});
    object.Rect().SetOffsetMax({0, 0});
}

// A white card at that column and row of the grid: its picture, its answer under it, and in its
// top right corner the mark of its correction. Its parts keep their places as the grid shrinks.
CardWrapper* Card(Engine::Scene& scene, Engine::SceneObject* grid, const char* name, int column, int row)
{
    Engine::SceneObject* card = scene.CreateObject(name, grid);
    Place(*card, static_cast<float>(column) * (CardWidth + Gap), static_cast<float>(row) * (CardHeight + Gap), CardWidth, CardHeight,
          GridWidth, GridHeight);
    auto* background = card->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* button = card->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);

    Engine::SceneObject* picture = scene.CreateObject("Image", card);
    Place(*picture, CardPadding, CardPadding, PictureSize, PictureSize, CardWidth, CardHeight);
    // The answer sits in a slot of its own, which says that the card waits for one.
    Engine::SceneObject* slot = scene.CreateObject("Answer", card);
    Place(*slot, CardPadding, PictureSize + 2 * CardPadding, PictureSize, CardHeight - PictureSize - 3 * CardPadding, CardWidth, CardHeight);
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

    // The cards take the room between the navigation bar and the continue button, as large as it
    // lets them be: on a short canvas (a tablet held upright, a desktop window) they shrink together.
    Engine::SceneObject* room = scene.CreateObject("Cards", page);
    room->Rect().Stretch();
    room->Rect().SetOffsetMin({UIStyle::SideMargin, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    room->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    Engine::SceneObject* grid = scene.CreateObject("Grid", room);
    auto* fitter = grid->AddComponent<Engine::AspectRatioFitter>();
    fitter->SetAspectRatio(GridWidth / GridHeight);
    fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    subview->_card1 = Card(scene, grid, "Card1", 0, 0);
    subview->_card2 = Card(scene, grid, "Card2", 1, 0);
    subview->_card3 = Card(scene, grid, "Card3", 0, 1);
    subview->_card4 = Card(scene, grid, "Card4", 1, 1);

    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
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
