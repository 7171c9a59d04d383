/*
 * Builds the page on which an activity is answered and fits its layout to what it shows. Build
 * stacks the picture area, the text and the answer strip in a column above the validate button,
 * then runs a first layout on the default state. The strip is to be filled before ShowActivity is
 * called, because the layout counts the answers present. ShowActivity records whether there is a
 * text and Measure records the longest answer's line count; both end in LayoutGrid, which turns
 * that state into cell size, row count and heights.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"

#include <algorithm>

#include "app/Plugins/Levels/ActivityLevel/Scripts/Answer.h"
#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::ActivityLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
// Measured up from the page's bottom edge: the 90 units under the button, the button's height and
// a gap, so the column ends above the button.
constexpr float ColumnBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
// Assumes a page 1080 units wide, less a margin on either side.
constexpr float Width = 1080 - 2 * UIStyle::SideMargin;
constexpr float Spacing = UIStyle::BlockSpacing;
// Two small cells side by side fill the width; a large one leaves the next one peeping out.
constexpr Engine::Vector2 SmallCell{(Width - Spacing) / 2, 150};
constexpr Engine::Vector2 LargeCell{800, 400};
constexpr float OutlineWidth = 8;
constexpr float AnswerPadding = 24;
constexpr float HandSize = 150;

} // namespace

Engine::Template GameSubview::AnswerPrefab()
{
    return {"Answer", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Answer", parent);
                Engine::Button* button = WidgetTemplates::TappableCard(*object);

                Engine::SceneObject* text = scene.CreateObject("Text", object);
                text->Rect().Stretch();
                // Offsets run inward from the stretched edges, hence the negative maximum: the
                // text keeps 24 units free at the sides and 12 above and below.
                text->Rect().SetOffsetMin({AnswerPadding, AnswerPadding / 2});
                text->Rect().SetOffsetMax({-AnswerPadding, -AnswerPadding / 2});
                Engine::Label* label = WidgetTemplates::AddText(*text, {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                                                        .alignment = Engine::Alignment::MiddleCenter});

                Engine::SceneObject* outline = WidgetTemplates::SelectionOutline(scene, object, OutlineWidth);

                auto* answer = object->AddComponent<Answer>();
                // The background is the image that TappableCard put on the same object, so this
                // lookup has to follow that call.
                answer->_background = object->GetComponent<Engine::Image>();
                answer->_text = label;
                answer->_outline = outline;
                answer->_button = button;
                return object;
            }};
}

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    // The column from under the navigation bar to the button: what does not fit on a short
    // screen is taken from the picture.
    Engine::SceneObject* column = scene.CreateObject("Activity", page);
    column->Rect().Stretch();
    column->Rect().SetOffsetMin({UIStyle::SideMargin, ColumnBottom});
    column->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    auto* stack = column->AddComponent<Engine::VerticalLayoutGroup>();
    stack->SetSpacing(Spacing);
    stack->SetChildControl(true, true);
    // Children are stretched across the column but not down it: spare height stays empty, and the
    // stack is centred in it.
    stack->SetChildForceExpand(true, false);
    stack->SetChildAlignment(Engine::Alignment::MiddleCenter);

    Engine::SceneObject* area = scene.CreateObject("ActivityArea", column);
    subview->_activityParentLayoutElement = area->AddComponent<Engine::LayoutElement>();
    // The picture area alone may shrink to nothing. The text and the strip get a minimum equal to
    // their preferred height, so a shortage of height falls here.
    subview->_activityParentLayoutElement->SetMinHeight(0);
    subview->_activityParentLayoutElement->SetPreferredHeight(AreaHeight);
    Engine::SceneObject* picture = scene.CreateObject("Picture", area);
    subview->_activityImage = ScreenTemplate::Picture(*picture);
    subview->_activityAspectRatioFitter = picture->AddComponent<Engine::AspectRatioFitter>();

    Engine::SceneObject* text = scene.CreateObject("ActivityText", column);
    // Gives the label a width before any layout has run, as ShowActivity reads its preferred
    // height, which depends on where the lines wrap.
    text->Rect().SetSizeDelta({Width, 0});
    subview->_activityText = WidgetTemplates::AddText(*text, {.bold = true, .alignment = Engine::Alignment::MiddleCenter});
    subview->_activityTextLayoutElement = text->AddComponent<Engine::LayoutElement>();

    // The strip of answers, swiped sideways when they are more than it shows.
    Engine::SceneObject* strip = scene.CreateObject("Answers", column);
    strip->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    strip->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    subview->_answersLayoutElement = strip->AddComponent<Engine::LayoutElement>();
    Engine::SceneObject* content = scene.CreateObject("Content", strip);
    // The content is pinned to the strip's left edge and as tall as the strip. With the pivot on
    // the left too, it grows to the right as the fitter below widens it to its columns.
    content->Rect().SetAnchors({0, 0}, {0, 1});
    content->Rect().SetPivot({0, 0.5f});
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    grid->SetSpacing({Spacing, Spacing});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetChildAlignment(Engine::Alignment::MiddleLeft);
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = strip->AddComponent<ScrollRectExtension>();
    scroll->SetContent(content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    subview->_answersContainer = content;
    subview->_answersGrid = grid;
    subview->_answerPrefab = AnswerPrefab();

    // The hand belongs to the strip and not to its content, so ClearAnswers does not destroy it
    // and it does not take a cell in the grid.
    Engine::SceneObject* hand = scene.CreateObject("SwipeIcon", strip);
    hand->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    hand->Rect().SetSizeDelta({HandSize, HandSize});
    ScreenTemplate::Picture(*hand)->SetSprite(Engine::Sprite::Load("Pictures/SwipeLevel/Hand.svg"));
    hand->SetActive(false);
    subview->_swipeIcon = hand;

    subview->_validateButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    // Gives the cells and heights valid values before there are answers: small cells, and the area
    // height used beside a text.
    subview->LayoutGrid();
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_validateButton)
        _validateButton->SetText(Sprout::Localization::GetStringToUpper("validate"));
}

void GameSubview::AddListeners()
{
    if (_validateButton)
        _validateButton->AddListener([this] { OnValidated.Raise(); });
}

void GameSubview::ShowActivity(std::shared_ptr<Engine::Sprite> picture, const std::string& text)
{
    if (Engine::Guard::Refuses(!_activityImage || !_activityAspectRatioFitter || !_activityText || !_activityTextLayoutElement, *this,
                               "no activity to show"))
        return;
    const bool shown = Sprout::LevelPicture::Show(*_activityImage, *_activityAspectRatioFitter, std::move(picture), UIStyle::Background());
    // The whole area is switched off, not just the picture, so that the column gives its height to
    // nothing when no picture is shown.
    if (Engine::SceneObject* area = _activityImage->Object().Parent())
        area->SetActive(shown);
    // Stored for LayoutGrid, which picks the area's height from it, so it must be set before the
    // call at the end.
    _hasText = !text.empty();
    _activityText->Object().SetActive(_hasText);
    _activityText->SetText(text);
    // The text keeps all its lines: on a short screen the picture gives way instead.
    _activityTextLayoutElement->SetMinHeight(_activityText->PreferredHeight());
    _activityTextLayoutElement->SetPreferredHeight(_activityText->PreferredHeight());
    // Run for each activity, since the answers left may have dropped to two as well as the text
    // having come or gone.
    LayoutGrid();
}

void GameSubview::ClearAnswers()
{
    if (_answersContainer)
        Utilities::UtilitiesClass::DestroyChildren(*_answersContainer);
}

Answer* GameSubview::InstantiateAnswer()
{
    if (Engine::Guard::Refuses(!_answersContainer || !_answerPrefab, *this, "no answer strip or template"))
        return nullptr;
    return GetScene().InstantiateWith<Answer>(_answerPrefab, _answersContainer);
}

void GameSubview::PlaySwipeHint()
{
    if (!_swipeIcon)
        return;
    _swipeIcon->SetActive(true);
    // Back to the start, because an earlier run leaves the hand 400 units to the left.
    _swipeIcon->Rect().SetAnchoredPosition({0, 0});
    Engine::Tweens::MoveAnchoredX(_swipeIcon->Rect(), -HintDistance, HintTime)->SetOwner(this).OnComplete([this] {
        if (_swipeIcon)
            _swipeIcon->SetActive(false);
    });
}

void GameSubview::MeasureLater()
{
    Invoke([this] { Measure(); }, MeasureDelay);
}

std::vector<Answer*> GameSubview::ShownAnswers() const
{
    std::vector<Answer*> answers;
    if (!_answersContainer)
        return answers;
    for (Engine::SceneObject* child : _answersContainer->Children()) {
        // Inactive answers are skipped: the controller deactivates a solved answer before
        // destroying it, so it no longer counts even while it is still a child.
        if (Answer* answer = child->ActiveSelf() ? child->GetComponent<Answer>() : nullptr)
            answers.push_back(answer);
    }
    return answers;
}

void GameSubview::Measure()
{
    int lines = 0;
    for (const Answer* answer : ShownAnswers())
        lines = std::max(lines, answer->TitleRowCount());
    // Never below 2, the starting value, so an empty strip or one-line answers give the same small
    // cells.
    _maxAnswerLineCount = std::max(lines, 2);
    LayoutGrid();
}

std::size_t GameSubview::AnswerCount() const { return ShownAnswers().size(); }

void GameSubview::LayoutGrid()
{
    if (!_answersGrid || !_answersLayoutElement || !_activityParentLayoutElement)
        return;
    // The longest answer decides for the whole strip: at 5 lines all cells stay small, at 6 all
    // become large.
    const bool large = _maxAnswerLineCount >= LongAnswerLines;
    const Engine::Vector2 cell = large ? LargeCell : SmallCell;
    // Small cells take two rows, but two answers stand side by side, as the width holds them.
    const int rows = large ? 1 : 2;
    _answersGrid->SetCellSize(cell);
    // With small cells, three answers fill two rows, while two share one row whose cells and gap
    // add up to the full width.
    _answersGrid->SetConstraintCount(!large && AnswerCount() <= 2 ? 1 : rows);
    // Uses the nominal row count, not the one set on the grid: small cells reserve 300 units plus
    // one gap even when two answers stand in a single row, so the strip keeps its height as
    // answers leave. Large cells reserve 400.
    _answersLayoutElement->SetMinHeight(cell.y * static_cast<float>(rows) + Spacing * static_cast<float>(rows - 1));
    _answersLayoutElement->SetPreferredHeight(_answersLayoutElement->MinHeight());
    // Long answers come first in this choice: 420 with or without a text. Otherwise it is 650
    // beside a text and 750 without one.
    _activityParentLayoutElement->SetPreferredHeight(large ? AreaHeightAboveLongAnswers : _hasText ? AreaHeight : AreaHeightWithoutText);
}

} // namespace Sprout::Levels::ActivityLevelSpace
