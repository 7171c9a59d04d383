/*
 * Builds the game page and gives GameController the few operations it needs on it. The page is
 * stacked from the bottom by fixed heights, cards first, then their title, and the drop box takes
 * the height that remains. Cards come and go in the options container, while the box, the title
 * and the drag copy are made once with the page. Each new card is given that single copy.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DropContainer.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Option.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Draggable.h"
#include "engine/UI/DropTarget.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float Bottom = 60;
constexpr float CardHeight = 190;
// Two columns share the width left by both side margins and one gap, on a layout 1080 units wide.
constexpr float CardWidth = (1080 - 2 * UIStyle::SideMargin - UIStyle::BlockSpacing) / 2;
// Room for three rows of cards: six answers.
constexpr float OptionsHeight = 3 * CardHeight + 2 * UIStyle::BlockSpacing;
constexpr float TitleHeight = 60;
// Each bottom edge adds to the one beneath. With B for BlockSpacing, the options take 570 + 2B, so
// the title starts at 60 + 570 + 3B = 630 + 3B, and the box at 690 + 4B.
constexpr float TitleBottom = Bottom + OptionsHeight + UIStyle::BlockSpacing;
constexpr float BoxBottom = TitleBottom + TitleHeight + UIStyle::BlockSpacing;

DropContainer* Box(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* box = scene.CreateObject("DropContainer", page);
    box->Rect().Stretch();
    box->Rect().SetOffsetMin({UIStyle::SideMargin, BoxBottom});
    // The upper offset is negative because it is measured inwards from the page's top right
    // corner, so the box follows the page's height.
    box->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    auto* frame = box->AddComponent<Engine::Image>();
    frame->SetColor(UIStyle::Surface());
    frame->SetCornerRadius(UIStyle::PanelRadius);
    frame->SetOutline(6, UIStyle::InProgress());
    auto* column = box->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetChildControl(true, true);
    column->SetChildForceExpand(true, false);
    column->SetChildAlignment(Engine::Alignment::MiddleCenter);
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetPadding({UIStyle::PanelPadding, UIStyle::PanelPadding, UIStyle::PanelPadding, UIStyle::PanelPadding});
    auto* container = box->AddComponent<DropContainer>();
    container->_dropTarget = box->AddComponent<Engine::DropTarget>();

    Engine::SceneObject* picture = scene.CreateObject("Picture", box);
    container->_image = picture->AddComponent<Engine::Image>();
    container->_image->SetPreserveAspect(true);
    // Turned off so that the picture does not take pointer hits meant for the box around it.
    container->_image->SetRaycastTarget(false);
    // Being the flexible child, the picture takes the height the text leaves. When it is hidden,
    // the text stands alone in the middle.
    picture->AddComponent<Engine::LayoutElement>()->SetFlexibleHeight(1);

    Engine::SceneObject* text = scene.CreateObject("Text", box);
    TextStyle style;
    style.size = UIStyle::ScreenTitleSize;
    style.fitDownTo = UIStyle::BodySize;
    style.bold = true;
    style.alignment = Engine::Alignment::MiddleCenter;
    container->_text = WidgetTemplates::AddText(*text, style);
    return container;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    subview->_dropContainer = Box(scene, page);

    Engine::SceneObject* title = scene.CreateObject("OptionsTitle", page);
    // Anchored to the bottom edge at full width, so the vertical offsets are plain heights above
    // the page's bottom.
    title->Rect().SetAnchors({0, 0}, {1, 0});
    title->Rect().SetPivot({0.5f, 0});
    title->Rect().SetOffsetMin({UIStyle::SideMargin, TitleBottom});
    title->Rect().SetOffsetMax({-UIStyle::SideMargin, TitleBottom + TitleHeight});
    TextStyle titleStyle;
    titleStyle.size = UIStyle::BodySize;
    titleStyle.fitDownTo = UIStyle::CaptionSize;
    titleStyle.color = UIStyle::SecondaryText();
    titleStyle.alignment = Engine::Alignment::MiddleCenter;
    titleStyle.wrapping = false;
    subview->_optionsTitle = WidgetTemplates::AddText(*title, titleStyle);

    Engine::SceneObject* options = scene.CreateObject("Options", page);
    options->Rect().SetAnchors({0, 0}, {1, 0});
    options->Rect().SetPivot({0.5f, 0});
    options->Rect().SetOffsetMin({UIStyle::SideMargin, Bottom});
    options->Rect().SetOffsetMax({-UIStyle::SideMargin, Bottom + OptionsHeight});
    auto* grid = options->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({CardWidth, CardHeight});
    grid->SetSpacing({UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(Engine::Alignment::UpperCenter);
    subview->_optionsContainer = options;
    subview->_optionTemplate = Option::Template();

    // Made last, so that it is drawn over the box and every card.
    Engine::SceneObject* copy = scene.Instantiate(subview->_optionTemplate, page);
    // Placed under the page and not in the options container, where the grid would lay it out and
    // Clear would destroy it.
    copy->SetName("DragCopy");
    copy->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    subview->_dragCopy = copy->GetComponent<Option>();
    // The copy cannot be dragged itself, and its canvas group is off to start with.
    subview->_dragCopy->_draggable->SetEnabled(false);
    Sprout::Utilities::UtilitiesClass::ToggleCanvasGroup(*subview->_dragCopy->_canvasGroup, false);
    return subview;
}

// A general title; GameController replaces it with the level's own at each question.
void GameSubview::SetDefaultTexts()
{
    SetOptionsTitle(Sprout::Localization::GetString("solutions"));
}

void GameSubview::Clear()
{
    if (_optionsContainer)
        Sprout::Utilities::UtilitiesClass::DestroyChildren(*_optionsContainer);
}

// Returns null when a card cannot be made, and GameController's AddOption then leaves that card
// out.
Option* GameSubview::InstantiateOption()
{
    if (Engine::Guard::Refuses(!_optionsContainer, *this, "no options container"))
        return nullptr;
    Option* option = GetScene().InstantiateWith<Option>(_optionTemplate, _optionsContainer);
    if (Engine::Guard::Refuses(!option, *this, "the option template makes no card"))
        return nullptr;
    option->_dragCopy = _dragCopy;
    return option;
}

void GameSubview::SetDropText(const std::string& text)
{
    if (_dropContainer)
        _dropContainer->SetText(text);
}

void GameSubview::SetOptionsTitle(const std::string& text)
{
    if (_optionsTitle)
        _optionsTitle->SetText(text);
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
