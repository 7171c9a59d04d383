/*
 * Builds the avatar designer's screen in code: a drawing card on top, then a scrolling row of
 * pictures, a band of colours and the back and continue buttons. The rows sit at fixed heights
 * stacked up from the bottom edge, and the card takes the room left over. Template wires the
 * widgets into the page's subview and the view, then gives the state its boy and girl definitions.
 * The choice and swatch templates are stored in their rows, which make buttons from them whenever
 * a part is shown.
 */
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerView.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"

namespace Sprout::Avatar {

namespace {

// The layout sizes below build on each other from the bottom up, so changing one moves everything
// above it. A choice button is 160 + 2 * 8 = 176 wide with its outline.
constexpr float ChoiceSize = 160;
constexpr float OutlineWidth = 8;
constexpr float SwatchSize = 100;
constexpr float ButtonsHeight = UIStyle::ButtonHeight;
constexpr float ButtonsBottom = 60;
constexpr float ColorsHeight = 150;
// The colours start 40 above the buttons: 60 + 40 = 100 plus the button height.
constexpr float ColorsBottom = ButtonsBottom + ButtonsHeight + 40;
// 160 + 16 + 24 = 200, which leaves 12 free above and below a 176 high button.
constexpr float ChoicesHeight = ChoiceSize + 2 * OutlineWidth + 24;
// With the button height called B, the colours start at 100 + B and the pictures at 100 + B + 150
// + 30 = 280 + B.
constexpr float ChoicesBottom = ColorsBottom + ColorsHeight + 30;
// The stage's lower edge follows at 280 + B + 200 + 30 = 510 + B.
constexpr float StageBottom = ChoicesBottom + ChoicesHeight + 30;

// A strip across the page at that distance from its bottom.
Engine::SceneObject* Strip(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, float bottom, float height)
{
    Engine::SceneObject* strip = scene.CreateObject(name, parent);
    // Anchored to both ends of the bottom edge, the strip takes the page's width, so the size
    // delta of 0 below means no extra width rather than none at all.
    strip->Rect().SetAnchors({0, 0}, {1, 0});
    // With the pivot on its own lower edge, the strip's position is the height of that edge above
    // the page's bottom.
    strip->Rect().SetPivot({0.5f, 0});
    strip->Rect().SetSizeDelta({0, height});
    strip->Rect().SetAnchoredPosition({0, bottom});
    return strip;
}

// A pressable picture: it darkens while pressed and never stays grey under a resting pointer.
Engine::Button* Pressable(Engine::SceneObject& object, Engine::Image* target)
{
    auto* button = object.AddComponent<Engine::Button>();
    // The button tints this graphic, which need not sit on the button's own object.
    button->SetTargetGraphic(target);
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    button->SetColors(colors);
    return button;
}

Engine::Image* Shape(Engine::SceneObject& object, const Engine::Color& color, float radius)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

// The drawing stands on a square white card as large as the room above the rows allows.
AvatarView* Stage(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* stage = scene.CreateObject("AvatarStage", page);
    stage->Rect().SetAnchors({0, 0}, {1, 1});
    // The offsets keep the stage clear of the rows below and leave a margin at the sides and top.
    // The top and right values are negative because they are measured inwards from the far corner.
    stage->Rect().SetOffsetMin({UIStyle::SideMargin, StageBottom});
    stage->Rect().SetOffsetMax({-UIStyle::SideMargin, -UIStyle::BlockSpacing});
    Engine::SceneObject* card = scene.CreateObject("Card", stage);
    auto* fitter = card->AddComponent<Engine::AspectRatioFitter>();
    // The largest square that fits is used: room 900 wide and 700 high gives a card of 700 by 700.
    fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetAspectRatio(1);
    // The card is decoration, so it must not catch pointer events.
    Shape(*card, UIStyle::Surface(), UIStyle::PanelRadius)->SetRaycastTarget(false);
    return AvatarView::Build(scene, card);
}

// The part's pictures in a row that scrolls sideways when it is wider than the page.
ChoicesView* Choices(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* row = Strip(scene, page, "Choices", ChoicesBottom, ChoicesHeight);
    // Clear but hit, so that a drag anywhere along the row scrolls it.
    row->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    // The mask clips buttons that scroll past the row's ends; it works from the image added above,
    // which itself is not drawn.
    row->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    auto* view = row->AddComponent<ChoicesView>();
    view->_canvasGroup = row->AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject* content = scene.CreateObject("Content", row);
    // Pinned to the row's left edge at full height, with the pivot on that edge too, so the
    // content grows to the right and its first button starts at the left.
    content->Rect().SetAnchors({0, 0}, {0, 1});
    content->Rect().SetPivot({0, 0.5f});
    content->Rect().SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetPadding({UIStyle::BlockSpacing, UIStyle::BlockSpacing, 0, 0});
    layout->SetChildAlignment(Engine::Alignment::MiddleCenter);
    layout->SetChildForceExpand(false, false);
    // The layout sets the size of each button from its preferred size, and with no forced
    // expansion spare room goes around the group rather than into the buttons.
    layout->SetChildControl(true, true);
    // The content is as wide as its buttons need: three of them take 3 * 176 + 2 * 20 = 568 plus
    // the padding at both ends.
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    view->_content = content;
    // ChoicesView's Awake sets a minimum width on this element, so a row with few buttons still
    // spans the canvas and its buttons sit centred.
    view->_contentLayoutElement = content->AddComponent<Engine::LayoutElement>();
    view->_choiceTemplate = AvatarDesignerView::ChoiceTemplate();
    auto* scroll = row->AddComponent<ScrollRectExtension>();
    scroll->SetContent(content);
    // Only sideways dragging is left, as the buttons already fit the row's height.
    scroll->SetVertical(false);
    return view;
}

// The part's colours on a white band centred under the pictures, a palette first.
ColorChoicesView* Colors(Engine::Scene& scene, Engine::SceneObject* page)
{
    Engine::SceneObject* row = Strip(scene, page, "Colors", ColorsBottom, ColorsHeight);
    auto* view = row->AddComponent<ColorChoicesView>();
    view->_canvasGroup = row->AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject* content = scene.CreateObject("Content", row);
    // Anchored and pivoted at its centre, the band grows equally to both sides as swatches are
    // added.
    content->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->Rect().SetPivot({0.5f, 0.5f});
    content->Rect().SetSizeDelta({0, ColorsHeight});
    // A radius of 150 / 2 = 75 on a band 150 high makes its ends half circles.
    view->_background = Shape(*content, UIStyle::Surface(), ColorsHeight / 2);
    auto* layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(UIStyle::BlockSpacing * 2 / 3);
    layout->SetPadding({UIStyle::BlockSpacing + 10, UIStyle::BlockSpacing + 10, 0, 0});
    layout->SetChildAlignment(Engine::Alignment::MiddleCenter);
    layout->SetChildForceExpand(false, false);
    layout->SetChildControl(true, true);
    // The white band hugs its contents, so its width follows the number of swatches.
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Made here, before any swatch exists, so the palette comes first in the band's layout.
    Engine::SceneObject* palette = scene.CreateObject("Palette", content);
    auto* paletteSize = palette->AddComponent<Engine::LayoutElement>();
    // 100 - 10 = 90, slightly smaller than a swatch.
    paletteSize->SetPreferredWidth(SwatchSize - 10);
    paletteSize->SetPreferredHeight(SwatchSize - 10);
    ScreenTemplate::Picture(*palette)->SetSprite(Engine::Sprite::Load("Pictures/Avatar/Palette.svg"));
    view->_content = content;
    view->_colorChoiceTemplate = AvatarDesignerView::ColorChoiceTemplate();
    return view;
}

} // namespace

// Returns a name with a build function; nothing is made until a row instantiates it, and each call
// makes a separate button.
Engine::Template AvatarDesignerView::ChoiceTemplate()
{
    return {"ChoiceView", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                // The whole button is put together within this scope. ChoiceView's Awake refuses
                // to work without its button, icon and outline, so keep their assignments inside
                // it.
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ChoiceView", parent);
                auto* size = object->AddComponent<Engine::LayoutElement>();
                // The outline's 8 on each side is part of the size even while it is hidden, so
                // choosing a picture does not shift its neighbours.
                size->SetPreferredWidth(ChoiceSize + 2 * OutlineWidth);
                size->SetPreferredHeight(ChoiceSize + 2 * OutlineWidth);
                auto* choice = object->AddComponent<ChoiceView>();
                // The outline is a blue card just larger than the button, behind it.
                Engine::SceneObject* outline = scene.CreateObject("Outline", object);
                outline->Rect().Stretch();
                // The radius grows by the outline's width, which keeps the blue rim equally thick
                // around the corners.
                choice->_outline = Shape(*outline, UIStyle::Primary(), UIStyle::ButtonRadius + OutlineWidth);
                choice->_outline->SetRaycastTarget(false);
                Engine::SceneObject* background = scene.CreateObject("Background", object);
                background->Rect().Stretch();
                // Inset by 8 on every side, the background is 176 - 16 = 160 square and leaves the
                // rim of the outline visible.
                background->Rect().SetOffsetMin({OutlineWidth, OutlineWidth});
                background->Rect().SetOffsetMax({-OutlineWidth, -OutlineWidth});
                choice->_background = Shape(*background, UIStyle::Surface(), UIStyle::ButtonRadius);
                choice->_background->SetOutline(3, Engine::Color::FromHex("#E6E1D6"));
                Engine::SceneObject* icon = scene.CreateObject("Icon", background);
                icon->Rect().Stretch();
                // The picture is inset by another 14 on each side: 160 - 28 = 132.
                icon->Rect().SetOffsetMin({14, 14});
                icon->Rect().SetOffsetMax({-14, -14});
                choice->_icon = ScreenTemplate::Picture(*icon);
                // The button sits on the outer object but tints the background, so the face
                // darkens on a press and the outline does not.
                choice->_button = Pressable(*object, choice->_background);
                return object;
            }};
}

// Makes one round swatch; unlike a choice button it is a single object, whose image is both the
// colour shown and the graphic that darkens when pressed.
Engine::Template AvatarDesignerView::ColorChoiceTemplate()
{
    return {"ColorChoiceView", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ColorChoiceView", parent);
                auto* size = object->AddComponent<Engine::LayoutElement>();
                size->SetPreferredWidth(SwatchSize);
                size->SetPreferredHeight(SwatchSize);
                auto* swatch = object->AddComponent<ColorChoiceView>();
                // A soft ring shows light colours against the white band.
                swatch->_image = Shape(*object, UIStyle::Surface(), SwatchSize / 2);
                swatch->_image->SetOutline(4, Engine::Color::FromHex("#E6E1D6"));
                swatch->_button = Pressable(*object, swatch->_image);
                return object;
            }};
}

// Works in two layers: the inner template builds the screen and its page, and the outer one runs
// it and then completes the state that came with it.
Engine::Template AvatarDesignerView::Template(Sprout::EventChannels* channels)
{
    Engine::Template screen = ScreenTemplate::MakeWith<AvatarDesignerState, AvatarDesignerView>(
        "AvatarDesignerState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, AvatarDesignerView& view) {
            Engine::SceneObject* page = scene.CreateObject("DesignerSubview", &root);
            page->Rect().SetAnchors({0, 0}, {1, 1});
            page->Rect().SetOffsetMin({0, 0});
            // The page stops below the navigation bar, so the stage and the rows are measured
            // inside what remains.
            page->Rect().SetOffsetMax({0, -UIStyle::NavigationBarHeight});
            auto* subview = page->AddComponent<Avatar::DesignerSubview>();
            subview->_avatarView = Stage(scene, page);
            subview->_choicesView = Choices(scene, page);
            subview->_colorChoicesView = Colors(scene, page);
            Engine::SceneObject* buttons = WidgetTemplates::Row(scene, page, "Buttons", UIStyle::SideMargin);
            // The helper's row is moved to the bottom edge by the lines below, in the same way as
            // Strip places its rows.
            buttons->GetComponent<Engine::HorizontalLayoutGroup>()->SetChildAlignment(Engine::Alignment::MiddleCenter);
            buttons->Rect().SetAnchors({0, 0}, {1, 0});
            buttons->Rect().SetPivot({0.5f, 0});
            buttons->Rect().SetSizeDelta({0, ButtonsHeight});
            buttons->Rect().SetAnchoredPosition({0, ButtonsBottom});
            subview->_backButton = WidgetTemplates::Button(scene, buttons, "", WidgetTemplates::ButtonStyle::Secondary);
            subview->_backButton->Object().SetName("BackButton");
            subview->_backButton->SetPreferredWidth(420);
            // Shown once the child has gone past the first step.
            subview->_backButton->Object().SetActive(false);
            subview->_continueButton = WidgetTemplates::Button(scene, buttons, "");
            subview->_continueButton->Object().SetName("ContinueButton");
            subview->_continueButton->SetPreferredWidth(420);
            // The state's Initiliaze reads the page through this field and refuses to start while
            // it is null; AddSubviews lists it as well.
            view._designerSubview = subview;
        });
    // The inner template is captured by value because the local variable is gone by the time the
    // screen is built.
    return {screen.name, [screen](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* root = screen.build(scene, parent);
                // The designer offers the definitions that the students' choices are bound to.
                auto* state = root->GetComponent<AvatarDesignerState>();
                // Both definitions must be in place before the state's first ViewWillAppear, which
                // asks the selector for one of them.
                state->_avatarSelector._boyAvatar = AvatarChoicesFactory::BoyAvatar;
                state->_avatarSelector._girlAvatar = AvatarChoicesFactory::GirldAvatar;
                return root;
            }};
}

void AvatarDesignerView::AddSubviews()
{
    // The base class adds its subviews first, and the page follows them in the list.
    View::AddSubviews();
    Subviews.push_back(_designerSubview);
}

} // namespace Sprout::Avatar
