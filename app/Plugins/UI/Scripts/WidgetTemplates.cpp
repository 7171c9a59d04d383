/*
 * Builds the app's widgets in code: each function creates scene objects under a parent, adds
 * images, labels and layout parts, and hands back the component or object the caller goes on to
 * use. The composite widgets create their engine parts first and then store pointers to them in
 * the Sprout component that drives them. Shared helpers supply captions, field backgrounds and
 * press colours, and text goes through AddText. Decorative images are taken out of pointer hits so
 * that taps reach the control beneath, and parts that show a state, such as marks and outlines,
 * mostly start hidden.
 */
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/PickerItem.h"
#include "app/Plugins/UI/Scripts/ScrollCue.h"
#include "app/Plugins/UI/Scripts/ScrollRectExtension.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/FocusIndicator.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Mask.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

// The caption fills its parent less 30 at the sides and 10 above and below. A long text shrinks
// from ButtonSize down to CaptionSize before it runs out of room. Callers may move the offsets
// afterwards, as Choice does.
Engine::Label* Caption(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text, const Engine::Color& color)
{
    Engine::SceneObject* object = scene.CreateObject("Text", parent);
    object->Rect().Stretch();
    object->Rect().SetOffsetMin({30, 10});
    object->Rect().SetOffsetMax({-30, -10});
    return WidgetTemplates::AddText(*object,
                                    {.size = UIStyle::ButtonSize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                     .color = color, .alignment = Engine::Alignment::MiddleCenter},
                                    text);
}

// Pressed controls darken a little; a disabled one shows its own grey, untinted.
Engine::Selectable::ColorBlock ControlColors()
{
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    colors.disabled = Engine::Color::White();
    return colors;
}

} // namespace

SproutButton* WidgetTemplates::Button(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption,
                                      ButtonStyle style)
{
    // The scope lasts to the end of the function and so spans the assignments made after
    // AddComponent. SproutButton::Awake reads Background, which must be set by the time it runs.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutButton", parent);
    object->Rect().SetSizeDelta({600, UIStyle::ButtonHeight});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetCornerRadius(UIStyle::ButtonRadius);
    // A primary button is filled and has a caption in the contrasting colour; any other style has
    // a surface fill with an outline and caption in the primary colour.
    const bool primary = style == ButtonStyle::Primary;
    background->SetColor(primary ? UIStyle::Primary() : UIStyle::Surface());
    if (!primary)
        background->SetOutline(4, UIStyle::Primary());
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(UIStyle::ButtonHeight);
    // The minimum equals the preferred height, so a crowded layout has no leave to squash the
    // button.
    element->SetMinHeight(UIStyle::ButtonHeight);
    auto* button = object->AddComponent<SproutButton>();
    button->Background = background;
    button->Text = Caption(scene, object, caption, primary ? UIStyle::OnPrimary() : UIStyle::Primary());
    button->LayoutElement = element;
    // The press colours act on this image, so it has to be the background and not the caption.
    button->SetTargetGraphic(background);
    button->SetColors(ControlColors());
    return button;
}

Engine::Button* WidgetTemplates::RoundButton(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, float diameter,
                                             const Engine::Color& color, const char* icon, float iconSize)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetSizeDelta({diameter, diameter});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetColor(color);
    // Half the side as corner radius turns the square into a circle: a diameter of 120 gives 60.
    background->SetCornerRadius(diameter / 2);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    Engine::SceneObject* symbol = scene.CreateObject("Icon", object);
    symbol->Rect().SetSizeDelta({iconSize, iconSize});
    auto* image = symbol->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprite::Load(icon));
    image->SetPreserveAspect(true);
    // The icon lies over the button and would otherwise take the tap meant for the background.
    image->SetRaycastTarget(false);
    return button;
}

SproutChoice* WidgetTemplates::Choice(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& caption)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutChoice", parent);
    object->Rect().SetSizeDelta({800, 120});
    auto* background = object->AddComponent<Engine::Image>();
    background->SetCornerRadius(UIStyle::ButtonRadius);
    background->SetColor(UIStyle::Surface());
    background->SetOutline(4, UIStyle::Primary());
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(120);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    button->SetColors(ControlColors());

    Engine::Label* label = Caption(scene, object, caption, UIStyle::Text());
    // Widens the right inset from Caption's 30 to 130. The mark below takes 80 and stands 30 from
    // the edge, 110 in all, so 20 stay free between text and mark.
    label->Object().Rect().SetOffsetMax({-130, -10});

    Engine::SceneObject* mark = scene.CreateObject("Correction", object);
    mark->Rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    // With anchor and pivot both at the middle of the right side, the position below is simply the
    // gap to the right edge, and a change of size grows the mark leftwards.
    mark->Rect().SetPivot({1, 0.5f});
    mark->Rect().SetSizeDelta({80, 80});
    mark->Rect().SetAnchoredPosition({-30, 0});
    auto* markImage = mark->AddComponent<Engine::Image>();
    markImage->SetPreserveAspect(true);
    markImage->SetRaycastTarget(false);
    // Stays hidden until SproutChoice is told to show a right or wrong mark.
    mark->SetActive(false);

    auto* choice = object->AddComponent<SproutChoice>();
    choice->_button = button;
    choice->_label = label;
    choice->_correction = mark;
    choice->_correctionImage = markImage;
    // Both sprites are loaded while building, so giving the verdict later only swaps a picture.
    choice->_correctSprite = Engine::Sprite::Load("Pictures/Icons/correct.svg");
    choice->_incorrectSprite = Engine::Sprite::Load("Pictures/Icons/incorrect.svg");
    return choice;
}

SproutSegmentedControl* WidgetTemplates::SegmentedControl(Engine::Scene& scene, Engine::SceneObject* parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutSegmentedControl", parent);
    object->Rect().SetSizeDelta({800, 120});
    auto* track = object->AddComponent<Engine::Image>();
    track->SetColor(Engine::Color::FromHex("#E8EEF9"));
    // Half the height of 120, which makes the ends full half circles. The highlight uses the same
    // radius so that its ends match the track.
    track->SetCornerRadius(60);
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(120);

    // The highlight sits under the two halves, starting on the left.
    Engine::SceneObject* slider = scene.CreateObject("Slider", object);
    // Anchored and pivoted at the lower left corner, the highlight's x is its distance from the
    // left edge. SproutSegmentedControl relies on this when it moves it to 0 or to half the width.
    slider->Rect().SetAnchors({0, 0}, {0, 0});
    slider->Rect().SetPivot({0, 0});
    // Half of the 800 by 120 above. The control measures itself once laid out and corrects this
    // size if a layout has changed its width.
    slider->Rect().SetSizeDelta({400, 120});
    auto* highlight = slider->AddComponent<Engine::Image>();
    // A white pill on the pale track keeps the dark captions readable on both halves.
    highlight->SetColor(UIStyle::Surface());
    highlight->SetOutline(4, UIStyle::Primary());
    highlight->SetCornerRadius(60);
    highlight->SetRaycastTarget(false);
    // Nothing is chosen at first. The first selection shows the highlight in place without a
    // slide.
    slider->SetActive(false);

    auto* control = object->AddComponent<SproutSegmentedControl>();
    control->_rectTransform = &object->Rect();
    control->_slider = &slider->Rect();
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* half = scene.CreateObject(i == 0 ? "Segment1" : "Segment2", object);
        // The anchors split the control evenly whatever its width: the first half runs from 0 to
        // 0.5, the second from 0.5 to 1. The zero size below then adds nothing to either. Both are
        // created after the highlight, so their captions lie over it.
        half->Rect().SetAnchors({i * 0.5f, 0}, {(i + 1) * 0.5f, 1});
        half->Rect().SetSizeDelta({0, 0});
        // Clear, but still hit by the pointer.
        half->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
        auto* button = half->AddComponent<Engine::Button>();
        Engine::Label* label = Caption(scene, half, "", UIStyle::Text());
        (i == 0 ? control->_button1 : control->_button2) = button;
        (i == 0 ? control->_label1 : control->_label2) = label;
    }
    return control;
}

namespace {

// A white, rounded field with a soft outline: the look of every text entry and drop-down.
Engine::Image* FieldBackground(Engine::SceneObject& object)
{
    auto* background = object.AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    background->SetOutline(4, Engine::Color::FromHex("#D6DCE5"));
    // The layout height comes with the background, so callers do not add a LayoutElement of their
    // own.
    auto* element = object.AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(UIStyle::ButtonHeight);
    return background;
}

// Gives an empty, left-aligned label on a single line that fills its parent. The caller supplies
// the text, and insets where the parent has none.
Engine::Label* FieldText(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const Engine::Color& color)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().Stretch();
    return WidgetTemplates::AddText(*object,
                                    {.color = color, .alignment = Engine::Alignment::MiddleLeft, .wrapping = false});
}

Engine::Template PickerRow()
{
    // The build function runs once for each value the picker adds. The row it returns must carry a
    // PickerItem with its Text set, or the picker cannot show the value.
    return {"PickerItem", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* row = scene.CreateObject("PickerItem", parent);
                row->Rect().SetSizeDelta({0, SproutVerticalPicker::RowHeight});
                auto* element = row->AddComponent<Engine::LayoutElement>();
                // Row height and the column's spacing together make up RowSpacing, by which the
                // picker counts rows. A different height here would make it settle between rows.
                element->SetPreferredHeight(SproutVerticalPicker::RowHeight);
                Engine::Label* text = FieldText(scene, row, "Text", UIStyle::Text());
                // Replaces the left alignment FieldText gives, so values are centred even when
                // added with isCentered false.
                text->SetAlignment(Engine::Alignment::MiddleCenter);
                row->AddComponent<PickerItem>()->Text = text;
                return row;
            }};
}

} // namespace

SproutInputField* WidgetTemplates::InputField(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& placeholder)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutInputField", parent);
    object->Rect().SetSizeDelta({800, UIStyle::ButtonHeight});
    Engine::Image* background = FieldBackground(*object);
    auto* field = object->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(background);
    field->SetColors(ControlColors());
    Engine::SceneObject* area = scene.CreateObject("Text Area", object);
    area->Rect().Stretch();
    area->Rect().SetOffsetMin({40, 0});
    area->Rect().SetOffsetMax({-40, 0});
    // Cuts off text that is longer than the field at the insets of 40 instead of letting it run
    // over the rounded border.
    area->AddComponent<Engine::Mask>();
    // Hint and entered text fill the same area, so typing begins exactly where the hint stood.
    Engine::Label* hint = FieldText(scene, area, "Placeholder", UIStyle::SecondaryText());
    hint->SetText(placeholder);
    Engine::Label* text = FieldText(scene, area, "Text", UIStyle::Text());
    field->SetPlaceholder(hint);
    field->SetTextComponent(text);
    auto* sprout = object->AddComponent<SproutInputField>();
    sprout->_inputField = field;
    // The wrapper and the engine field share this one label, so SetPlaceholderText changes the
    // hint the field shows.
    sprout->_placeholder = hint;
    return sprout;
}

SproutDropdown* WidgetTemplates::Dropdown(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& placeholder)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("SproutDropdown", parent);
    object->Rect().SetSizeDelta({800, UIStyle::ButtonHeight});
    Engine::Image* background = FieldBackground(*object);
    auto* dropdown = object->AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(background);
    dropdown->SetColors(ControlColors());
    Engine::Label* caption = FieldText(scene, object, "Caption", UIStyle::Text());
    caption->Object().Rect().SetOffsetMin({40, 0});
    // Leaves 120 for the arrow, which is 72 wide and stands 30 from the edge: 102 in all, with 18
    // between it and the text.
    caption->Object().Rect().SetOffsetMax({-120, 0});
    // The caption label doubles as the hint: it holds the placeholder first and is the same label
    // SproutDropdown::SetPlaceholderText writes to.
    caption->SetText(placeholder);
    dropdown->SetCaptionLabel(caption);
    Engine::SceneObject* arrow = scene.CreateObject("Arrow", object);
    arrow->Rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    arrow->Rect().SetPivot({1, 0.5f});
    arrow->Rect().SetSizeDelta({72, 72});
    arrow->Rect().SetAnchoredPosition({-30, 0});
    auto* arrowImage = arrow->AddComponent<Engine::Image>();
    arrowImage->SetSprite(Engine::Sprite::Load("Pictures/Icons/expand.svg"));
    // The arrow is a picture only; a tap on it must open the list like a tap anywhere else on the
    // field.
    arrowImage->SetRaycastTarget(false);
    auto* sprout = object->AddComponent<SproutDropdown>();
    sprout->_dropdown = dropdown;
    return sprout;
}

SproutButton* WidgetTemplates::ContinueButton(Engine::Scene& scene, Engine::SceneObject* parent, float bottom)
{
    // Built with an empty caption, which the caller fills in with SetText. The width of 600 and
    // the primary or other look come from Button.
    SproutButton* button = Button(scene, parent, "");
    Engine::RectTransform& rect = button->Object().Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on the lower edge, bottom is the gap between the parent's lower edge and the
    // button's, whatever the button's height.
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, bottom});
    return button;
}

// Returns the image of the inner mark, not of the ring. The mark is left showing, so the caller
// sets whether the row starts out chosen. The inset must stay below half the diameter, or nothing
// is left of the mark.
Engine::Image* WidgetTemplates::ChoiceRing(Engine::Scene& scene, Engine::SceneObject* row, float diameter, float right, float inset)
{
    Engine::SceneObject* ring = scene.CreateObject("Ring", row);
    // Takes the ring out of the row's layout, which would otherwise line it up with the other
    // children and undo the placing at the right edge.
    ring->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    ring->Rect().SetAnchors({1, 0.5f}, {1, 0.5f});
    ring->Rect().SetPivot({1, 0.5f});
    ring->Rect().SetSizeDelta({diameter, diameter});
    ring->Rect().SetAnchoredPosition({-right, 0});
    auto* ringImage = ring->AddComponent<Engine::Image>();
    ringImage->SetColor(UIStyle::Surface());
    ringImage->SetOutline(6, UIStyle::Disabled());
    ringImage->SetCornerRadius(diameter / 2);
    ringImage->SetRaycastTarget(false);
    Engine::SceneObject* mark = scene.CreateObject("SelectedMark", ring);
    mark->Rect().Stretch();
    mark->Rect().SetOffsetMin({inset, inset});
    mark->Rect().SetOffsetMax({-inset, -inset});
    auto* markImage = mark->AddComponent<Engine::Image>();
    markImage->SetColor(UIStyle::Primary());
    // Shrinks the radius by the inset to keep the mark round: a diameter of 60 with an inset of 12
    // leaves a mark 36 wide, with radius 18.
    markImage->SetCornerRadius(diameter / 2 - inset);
    markImage->SetRaycastTarget(false);
    return markImage;
}

Engine::SceneObject* WidgetTemplates::Column(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name, float spacing)
{
    Engine::SceneObject* column = scene.CreateObject(name, parent);
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    // Children are stretched to the column's width but keep their own heights, so spare height
    // stays empty instead of being shared out.
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    return column;
}

Engine::SceneObject* WidgetTemplates::Row(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name, float spacing)
{
    Engine::SceneObject* row = scene.CreateObject(name, parent);
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    // Spare width is not shared out either: children keep their preferred widths and gather at the
    // left, centred in height.
    layout->SetChildForceExpand(false, false);
    layout->SetChildControl(true, true);
    layout->SetChildAlignment(Engine::Alignment::MiddleLeft);
    return row;
}

// Turns an existing object into a button instead of creating one. The background stays open to
// pointer hits, which makes the whole card tappable and not just its content.
Engine::Button* WidgetTemplates::TappableCard(Engine::SceneObject& object)
{
    auto* background = object.AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::ButtonRadius);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    // A press darkens the card to 0.9, a weaker effect than the 0.85 ControlColors gives the
    // buttons.
    colors.pressed = {0.9f, 0.9f, 0.9f, 1};
    colors.disabled = Engine::Color::White();
    button->SetColors(colors);
    return button;
}

Engine::SceneObject* WidgetTemplates::SelectionOutline(Engine::Scene& scene, Engine::SceneObject* card, float width)
{
    Engine::SceneObject* outline = scene.CreateObject("Outline", card);
    outline->Rect().Stretch();
    auto* ring = outline->AddComponent<Engine::Image>();
    ring->SetColor(UIStyle::Primary());
    // Only the border is drawn; a filled centre would cover the card's content, since the outline
    // is laid over it.
    ring->SetFillCenter(false);
    ring->SetOutline(width, UIStyle::Primary());
    // The same radius as TappableCard, so the border follows the card's corners.
    ring->SetCornerRadius(UIStyle::ButtonRadius);
    ring->SetRaycastTarget(false);
    // The caller switches the returned object on when the card is chosen.
    outline->SetActive(false);
    return outline;
}

Engine::SceneObject* WidgetTemplates::SelectionOutlineWithTick(Engine::Scene& scene, Engine::SceneObject* card, float width,
                                                              float tickSize, float inset)
{
    Engine::SceneObject* outline = SelectionOutline(scene, card, width);
    // As a child of the outline, the tick appears and vanishes with it, and the caller has one
    // object to switch.
    Engine::SceneObject* tick = scene.CreateObject("Tick", outline);
    tick->Rect().SetAnchors({1, 1}, {1, 1});
    tick->Rect().SetPivot({1, 1});
    tick->Rect().SetSizeDelta({tickSize, tickSize});
    // Measured from the upper right corner, so both values are negative to move the disc inwards,
    // left and down.
    tick->Rect().SetAnchoredPosition({-inset, -inset});
    auto* disc = tick->AddComponent<Engine::Image>();
    disc->SetColor(UIStyle::Primary());
    disc->SetCornerRadius(tickSize / 2);
    disc->SetRaycastTarget(false);
    Engine::SceneObject* mark = scene.CreateObject("Mark", tick);
    mark->Rect().Stretch();
    // Leaves the picture four sevenths of the disc: a tick of 56 has a margin of 12 on each side
    // and a picture 32 wide.
    const float margin = tickSize * 3 / 14;
    mark->Rect().SetOffsetMin({margin, margin});
    mark->Rect().SetOffsetMax({-margin, -margin});
    auto* picture = mark->AddComponent<Engine::Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    picture->SetSprite(Engine::Sprite::Load("Pictures/YNLevel/Yes.svg"));
    return outline;
}

Engine::SceneObject* WidgetTemplates::Panel(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name)
{
    Engine::SceneObject* panel = Column(scene, parent, name);
    panel->GetComponent<Engine::VerticalLayoutGroup>()->SetPadding(
        {UIStyle::PanelPadding, UIStyle::PanelPadding, UIStyle::PanelPadding, UIStyle::PanelPadding});
    auto* background = panel->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    background->SetCornerRadius(UIStyle::PanelRadius);
    // The panel's surface takes no taps or drags itself, so they can reach what lies behind it,
    // such as a scroll view.
    background->SetRaycastTarget(false);
    return panel;
}

Engine::SceneObject* WidgetTemplates::ScrollView(Engine::Scene& scene, Engine::SceneObject* parent, float height,
                                                 const Engine::Color& under)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* view = scene.CreateObject("ScrollView", parent);
    view->Rect().SetSizeDelta({800, height});
    // Clear but hit, so a drag anywhere in the view scrolls it.
    view->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    // The mask clips the rows to the view without drawing its own image.
    view->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    view->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);
    Engine::SceneObject* content = scene.CreateObject("Content", view);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    // Hung from the top edge with the pivot there, the content grows downwards as rows are added,
    // and its top stays put.
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(UIStyle::BlockSpacing / 2);
    column->SetChildForceExpand(true, false);
    // The content takes its height from its rows. Without this it would keep the height of 0 set
    // above and there would be nothing to scroll.
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<ScrollRectExtension>();
    scroll->SetContent(content);
    // Scrolls down only. A sideways drag is handed to the scroll view around it, if there is one,
    // by ScrollRectExtension.
    scroll->SetHorizontal(false);
    // Added after the content, so the cues lie over the rows. The colour should match what is
    // behind the view, as the fade blends rows into it.
    ScrollCues(scene, *scroll, false, under);
    return view;
}

Engine::SceneObject* WidgetTemplates::ScrollingColumn(Engine::Scene& scene, Engine::SceneObject* parent, float spacing)
{
    // The height of 0 is replaced at once by Stretch, which ties the view to its parent's edges.
    Engine::SceneObject* view = ScrollView(scene, parent, 0);
    view->Rect().Stretch();
    // Found by the name ScrollView gives it, so the two must change together. This object is what
    // the function returns: callers add rows to it directly and reach the view through its parent.
    Engine::SceneObject* content = view->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    return content;
}

ScrollCue* WidgetTemplates::ScrollCues(Engine::Scene& scene, Engine::ScrollRect& scroll, bool horizontal,
                                       const Engine::Color& under)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject& view = scroll.Viewport();
    // The end cue as it stands at the bottom or the right; the start cue is the same turned round.
    auto cue = [&](const char* name, bool atStart) {
        Engine::SceneObject* object = scene.CreateObject(name, &view);
        // Keeps a layout group on the viewport from placing the cue among its children.
        object->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
        Engine::RectTransform& rect = object->Rect();
        // Heights count upwards, so the top is 1 and the bottom 0. Across, the start is on the
        // left at 0, which is why the horizontal case uses 1 - edge and turns the sign of inward
        // round.
        const float edge = atStart ? 1.0f : 0.0f;
        // Moves the cue's centre half its depth into the view, so that its outer side lies on the
        // edge. At a depth of 80 the top cue sits at -40 and the bottom one at 40; across, the
        // left one sits at 40 and the right one at -40.
        const float inward = (atStart ? -1.0f : 1.0f) * UIStyle::ScrollCueDepth / 2;
        if (horizontal) {
            rect.SetAnchors({1 - edge, 0}, {1 - edge, 1});
            rect.SetSizeDelta({UIStyle::ScrollCueDepth, 0});
            rect.SetAnchoredPosition({-inward, 0});
        } else {
            rect.SetAnchors({0, edge}, {1, edge});
            rect.SetSizeDelta({0, UIStyle::ScrollCueDepth});
            rect.SetAnchoredPosition({0, inward});
        }
        // Turns the arrow too, as it is a child: down becomes up, and right becomes left.
        if (atStart)
            rect.SetLocalRotation(180);
        auto* fade = object->AddComponent<Engine::Image>();
        fade->SetSprite(Engine::Sprite::Load(horizontal ? "Pictures/Icons/scroll_fade_right.svg" : "Pictures/Icons/scroll_fade_down.svg"));
        fade->SetColor(under);
        // The cue covers the outermost rows, which must still take taps and drags.
        fade->SetRaycastTarget(false);
        Engine::SceneObject* arrow = scene.CreateObject("Arrow", object);
        arrow->Rect().SetSizeDelta({UIStyle::ScrollCueArrowSize, UIStyle::ScrollCueArrowSize});
        // The arrow points down; turned a quarter, it points right.
        if (horizontal)
            arrow->Rect().SetLocalRotation(90);
        auto* arrowImage = arrow->AddComponent<Engine::Image>();
        arrowImage->SetSprite(Engine::Sprite::Load("Pictures/Icons/expand.svg"));
        arrowImage->SetPreserveAspect(true);
        arrowImage->SetRaycastTarget(false);
        // Both cues start hidden; ScrollCue shows each one while more content lies beyond its end.
        object->SetActive(false);
        return object;
    };
    // The component goes on the scroll view's object, while the cues are children of the viewport,
    // which may be another object.
    auto* cues = scroll.Object().AddComponent<ScrollCue>();
    cues->_scrollRect = &scroll;
    cues->_horizontal = horizontal;
    cues->_startCue = cue(horizontal ? "ScrollCueLeft" : "ScrollCueTop", true);
    cues->_endCue = cue(horizontal ? "ScrollCueRight" : "ScrollCueBottom", false);
    return cues;
}

SproutVerticalPicker* WidgetTemplates::VerticalPicker(Engine::Scene& scene, Engine::SceneObject* parent, float width)
{
    Engine::Scene::BuildScope build(scene);
    // Exactly three rows are in view: 85 * 3 + 75 - 85 = 245, that is three rows of 75 with two
    // gaps of 10. The last row has no gap after it, hence the subtraction.
    constexpr float height = SproutVerticalPicker::RowSpacing * 3 + SproutVerticalPicker::RowHeight - SproutVerticalPicker::RowSpacing;
    Engine::SceneObject* object = scene.CreateObject("SproutVerticalPicker", parent);
    object->Rect().SetSizeDelta({width, height});
    object->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(height);

    // The rows are clipped to a viewport, so the description below the wheel stays visible.
    Engine::SceneObject* viewport = scene.CreateObject("Viewport", object);
    viewport->Rect().Stretch();
    auto* background = viewport->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color::FromHex("#F3F6FB"));
    background->SetCornerRadius(UIStyle::ButtonRadius);
    viewport->AddComponent<Engine::Mask>();

    // The band that marks the row being chosen, under the rows.
    Engine::SceneObject* band = scene.CreateObject("Selection", viewport);
    // Fixed at half the viewport's height, where the picker's padding brings the chosen row. It
    // belongs to the viewport and not to the content, so it stays still while the rows pass over
    // it. The -30 leaves 15 free at each side.
    band->Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
    band->Rect().SetSizeDelta({-30, SproutVerticalPicker::RowHeight});
    auto* bandImage = band->AddComponent<Engine::Image>();
    bandImage->SetColor(Engine::Color::FromHex("#DCE6FA"));
    bandImage->SetCornerRadius(24);
    bandImage->SetRaycastTarget(false);

    Engine::SceneObject* content = scene.CreateObject("Content", viewport);
    content->Rect().SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, the content's y is 0 with the first row centred and grows as the
    // rows move up. RowIndexAt depends on this.
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
    // The gap is 85 - 75 = 10, which puts the rows 85 apart from centre to centre, the distance
    // the picker snaps by.
    column->SetSpacing(SproutVerticalPicker::RowSpacing - SproutVerticalPicker::RowHeight);
    column->SetChildForceExpand(true, false);
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);

    auto* scroll = object->AddComponent<ScrollRectExtension>();
    scroll->SetContent(content);
    // Named explicitly because the clipping is done by a child here, not by the scroll view's own
    // object as in ScrollView.
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);

    Engine::SceneObject* description = scene.CreateObject("Description", object);
    description->Rect().SetAnchors({0, 0}, {1, 0});
    // Pivoted at its top on the picker's lower edge, the description hangs below the wheel. The
    // preferred height of the picker does not count these 60, so the surroundings have to leave
    // room for it.
    description->Rect().SetPivot({0.5f, 1});
    description->Rect().SetSizeDelta({0, 60});
    Engine::Label* descriptionLabel = AddText(*description, {.size = UIStyle::CaptionSize, .color = UIStyle::SecondaryText(),
                                                             .alignment = Engine::Alignment::MiddleCenter});
    // Shown by AddDescriptionText, so a picker without a description has no empty label.
    description->SetActive(false);

    auto* picker = object->AddComponent<SproutVerticalPicker>();
    picker->_scrollRect = scroll;
    picker->_content = &content->Rect();
    picker->_contentLayout = column;
    picker->_rowTemplate = PickerRow();
    picker->_description = descriptionLabel;
    return picker;
}

ImageAnimator* WidgetTemplates::Animator(Engine::Scene& scene, Engine::SceneObject* parent, float size)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("ImageAnimator", parent);
    object->Rect().SetSizeDelta({size, size});
    auto* image = object->AddComponent<Engine::Image>();
    // The box is square, so a picture of another shape is fitted inside it instead of being
    // stretched.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* animator = object->AddComponent<ImageAnimator>();
    animator->_image = image;
    return animator;
}

Engine::SceneObject* WidgetTemplates::FocusRing(Engine::Scene& scene, Engine::SceneObject* canvas)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("FocusRing", canvas);
    auto* ring = object->AddComponent<Engine::Image>();
    ring->SetFillCenter(false);
    ring->SetOutline(UIStyle::FocusRingWidth, UIStyle::Primary());
    ring->SetRaycastTarget(false);
    // Only the image is switched off. The object stays active, so the FocusIndicator on it can
    // still run while no ring is drawn.
    ring->SetEnabled(false);
    object->AddComponent<Engine::FocusIndicator>()->SetMargin(UIStyle::FocusRingMargin);
    return object;
}

Engine::Label* WidgetTemplates::Text(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& text,
                                     float size, bool bold)
{
    Engine::SceneObject* object = scene.CreateObject("Text", parent);
    // Room for one line with some air: a size of 40 gives a box 60 high. Longer texts need a
    // layout or a new size from the caller.
    object->Rect().SetSizeDelta({800, size * 1.5f});
    return AddText(*object, {.size = size, .bold = bold}, text);
}

Engine::Label* WidgetTemplates::AddText(Engine::SceneObject& object, const TextStyle& style, const std::string& text)
{
    auto* label = object.AddComponent<Engine::Label>();
    label->SetText(text);
    // With a lower limit the label picks its size between that limit and style.size, so style.size
    // is then the largest size and not a fixed one.
    if (style.fitDownTo) {
        label->SetAutoSize(true);
        label->SetFontSizeRange(*style.fitDownTo, style.size);
    } else {
        label->SetFontSize(style.size);
    }
    label->SetBold(style.bold);
    label->SetColor(style.color);
    label->SetAlignment(style.alignment);
    label->SetWrapping(style.wrapping);
    // Labels usually lie on top of a button or card, so they let the pointer through to it. A
    // label that should react to taps itself has to turn this back on.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Sprout
