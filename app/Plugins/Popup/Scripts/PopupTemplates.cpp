/*
 * Builds the popup's object tree in code and supplies the recipes for the rows shown on it. Build
 * creates the canvas, the panel and the spinner, then a controller object whose components receive
 * pointers to those pieces. The functions that return an Engine::Template create nothing when
 * called: each returns a name with a function that builds one row under a given parent, and the
 * PopupBlockTemplatesSetter holds them until a popup needs its rows. Rows depend on the panel's
 * column, which controls their size but does not stretch them, so a row meant to span the panel
 * has to ask for it through FillWidth.
 */
#include "app/Plugins/Popup/Scripts/PopupTemplates.h"

#include <optional>
#include <string>
#include <utility>

#include "app/Events/Scripts/PopupEventChannel.h"
#include "app/Plugins/Popup/Scripts/ModularPicker.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Popup/Scripts/PopupBlockTemplatesSetter.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Scripts/LettersToSpriteDataReader.h"
#include "app/Scripts/StudentsLettersColorsReader.h"
#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/RectTransformSpinner.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

namespace {

constexpr float ButtonMinWidth = 360;
// Applied on both sides, so a caption up to 240 wide (360 - 2 * 60) still leaves the button at its
// minimum width.
constexpr float ButtonSidePadding = 60;
constexpr float ButtonInset = 8;
constexpr float PictureSize = 300;
constexpr float AnimationSize = 240;
constexpr float QuestionMarkSize = 120;
constexpr float SpinnerSize = 200;
// Works out as two row spacings plus one row height: the span from the top of the first of three
// rows to the bottom of the third, when rows start RowSpacing apart. Were the spacing 100 and the
// height 80, it would be 300 + 80 - 100 = 280.
constexpr float PickerHeight = SproutVerticalPicker::RowSpacing * 3 + SproutVerticalPicker::RowHeight - SproutVerticalPicker::RowSpacing;
// Room under the picker columns for their descriptions.
constexpr float PickerDescriptionHeight = 60;

const char* const LettersPath = "Badges/LettersToSpriteData.json";
const char* const ColorsPath = "Badges/StudentsLettersColors.json";

// Pressed controls darken a little; the panel's own inert state shows no grey veil.
Engine::Selectable::ColorBlock ControlColors()
{
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    colors.disabled = Engine::Color::White();
    return colors;
}

// Makes a row take the spare width of its layout group. The panel's column does not force its
// children to expand, so without a flexible width the row would stay at its preferred width. An
// existing LayoutElement is reused, because widgets from the kit may already carry one with their
// own sizes. The element is returned so that a caller can go on to set a height, as PickerTemplate
// does.
Engine::LayoutElement* FillWidth(Engine::SceneObject& object)
{
    auto* element = object.GetComponent<Engine::LayoutElement>();
    if (!element)
        element = object.AddComponent<Engine::LayoutElement>();
    element->SetFlexibleWidth(1);
    return element;
}

// Loads a numbered series in playing order, counting from 1: "Drops" with a count of 4 gives
// Drops1.svg to Drops4.svg. A count of 0 gives an empty list, which MarkTemplate could not use, as
// it takes the last picture.
ImageAnimator::Sprites Pictures(const std::string& name, int count)
{
    ImageAnimator::Sprites sprites;
    for (int i = 1; i <= count; ++i)
        sprites.push_back(Engine::Sprite::Load("Pictures/Popup/" + name + std::to_string(i) + ".svg"));
    return sprites;
}

// Common to the title and the description, which differ only in name, size and weight. It opens
// the build scope itself because those two recipes call it without opening one.
Engine::Label* PopupText(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, float size, bool bold)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    Engine::Label* label =
        WidgetTemplates::AddText(*object, {.size = size, .bold = bold, .alignment = Engine::Alignment::MiddleCenter});
    FillWidth(*object);
    return label;
}

// The first string names the template, while "Title" names the object it builds. The scene and the
// parent arrive only when the recipe runs, so one template can serve many popups.
Engine::Template TitleTemplate()
{
    return {"PopupTitle", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                return &PopupText(scene, parent, "Title", UIStyle::PopupTitleSize, true)->Object();
            }};
}

Engine::Template DescriptionTemplate()
{
    return {"PopupDescription", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                return &PopupText(scene, parent, "Description", UIStyle::BodySize, false)->Object();
            }};
}

Engine::Template ImageTemplate()
{
    return {"PopupImage", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Image", parent);
                auto* image = object->AddComponent<Engine::Image>();
                // The picture is fitted inside the element's box without distortion, so a wide
                // picture leaves part of the 300 by 300 default empty.
                image->SetPreserveAspect(true);
                image->SetRaycastTarget(false);
                auto* element = object->AddComponent<Engine::LayoutElement>();
                // Only a default: WithImage can give another width or height, and a 0 there keeps
                // this one.
                element->SetPreferredWidth(PictureSize);
                element->SetPreferredHeight(PictureSize);
                return object;
            }};
}

// A mark that plays its pictures once and rests on the last one.
Engine::Template MarkTemplate(const char* name)
{
    // The name is captured as a pointer, not as a copy, so the text must outlive the template. The
    // string literals passed by Build do.
    return {name, [name](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                ImageAnimator* animator = WidgetTemplates::Animator(scene, parent, AnimationSize);
                animator->Object().SetName(name);
                // The name is also the prefix of the picture files, so it cannot be changed
                // without renaming them.
                ImageAnimator::Sprites pictures = Pictures(name, 5);
                // The fifth picture becomes a loop of one, which is how the mark comes to rest. It
                // has to be read before pop_back removes it; the four left play once, taking 4 /
                // 20 = 0.2 seconds.
                animator->SetLoopSprites({pictures.back()});
                pictures.pop_back();
                animator->SetOnceSprites(pictures);
                animator->SetFramesPerSecond(20);
                // Comes after both lists are set, since the animator picks its first sprite from
                // them.
                animator->_image->SetSprite(animator->FirstSprite());
                auto* element = animator->Object().AddComponent<Engine::LayoutElement>();
                element->SetPreferredWidth(AnimationSize);
                element->SetPreferredHeight(AnimationSize);
                return &animator->Object();
            }};
}

Engine::Template DropsTemplate()
{
    return {"Drops", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                ImageAnimator* animator = WidgetTemplates::Animator(scene, parent, AnimationSize);
                animator->Object().SetName("Drops");
                // No once-only sprites are given, so the drops simply repeat: 4 pictures at 6 a
                // second make a round of about 0.67 seconds.
                animator->SetLoopSprites(Pictures("Drops", 4));
                animator->SetFramesPerSecond(6);
                animator->_image->SetSprite(animator->FirstSprite());
                auto* element = animator->Object().AddComponent<Engine::LayoutElement>();
                element->SetPreferredWidth(AnimationSize);
                element->SetPreferredHeight(AnimationSize);
                return &animator->Object();
            }};
}

// As wide as its caption (the popup then gives all its buttons the widest width). The visible
// button is inset from the row's top and bottom so that two buttons stand a finger apart.
Engine::Template ButtonTemplate()
{
    return {"PopupButton", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("SproutButton", parent);
                object->Rect().SetSizeDelta({ButtonMinWidth, UIStyle::ButtonHeight + 2 * ButtonInset});
                // Invisible, but it covers the whole row, so a touch on the inset strips above and
                // below the visible shape also reaches the button.
                object->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
                auto* element = object->AddComponent<Engine::LayoutElement>();
                element->SetMinWidth(ButtonMinWidth);
                element->SetMinHeight(UIStyle::ButtonHeight + 2 * ButtonInset);
                element->SetPreferredHeight(UIStyle::ButtonHeight + 2 * ButtonInset);
                // Unlike the rows passed to FillWidth, a button takes no share of the spare width.
                element->SetFlexibleWidth(0);
                auto* row = object->AddComponent<Engine::HorizontalLayoutGroup>();
                row->SetPadding({ButtonSidePadding, ButtonSidePadding, ButtonInset, ButtonInset});

                Engine::SceneObject* shape = scene.CreateObject("Background", object);
                // Without this the horizontal group would lay the background out beside the
                // caption instead of leaving it stretched behind it.
                shape->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
                shape->Rect().Stretch();
                // Trims 8 from the bottom here and 8 from the top below. The row is ButtonHeight +
                // 16 high, so the visible shape is exactly ButtonHeight.
                shape->Rect().SetOffsetMin({0, ButtonInset});
                shape->Rect().SetOffsetMax({0, -ButtonInset});
                auto* background = shape->AddComponent<Engine::Image>();
                background->SetColor(UIStyle::Primary());
                background->SetCornerRadius(UIStyle::ButtonRadius);
                background->SetRaycastTarget(false);

                Engine::SceneObject* textObject = scene.CreateObject("Text", object);
                // A caption too long for its room shrinks, down to CaptionSize at the smallest,
                // and stays on one line. It is created after the background so that it is drawn
                // over it.
                Engine::Label* text = WidgetTemplates::AddText(
                    *textObject, {.size = UIStyle::ButtonSize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                                  .color = UIStyle::OnPrimary(), .alignment = Engine::Alignment::MiddleCenter,
                                  .wrapping = false});

                auto* button = object->AddComponent<SproutButton>();
                // These parts are handed over because they vary between buttons: the caption, the
                // colour (a destructive button has its own) and the width, which the popup evens
                // out across its buttons.
                button->Background = background;
                button->Text = text;
                button->LayoutElement = element;
                // The pressed tint must go to the visible shape; the image on the button's own
                // object is fully transparent and would show nothing.
                button->SetTargetGraphic(background);
                button->SetColors(ControlColors());
                return object;
            }};
}

// As with the input field, the dropdown and the choice below, the widget kit builds the control
// and this adds only the flexible width that lets it span the panel.
Engine::Template SegmentedControlTemplate()
{
    return {"PopupSegmentedControl", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject& object = WidgetTemplates::SegmentedControl(scene, parent)->Object();
                FillWidth(object);
                return &object;
            }};
}

Engine::Template InputFieldTemplate()
{
    return {"PopupInputField", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject& object = WidgetTemplates::InputField(scene, parent, "")->Object();
                FillWidth(object);
                return &object;
            }};
}

Engine::Template DropdownTemplate()
{
    return {"PopupDropdown", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject& object = WidgetTemplates::Dropdown(scene, parent, "")->Object();
                FillWidth(object);
                return &object;
            }};
}

Engine::Template ChoiceTemplate()
{
    return {"PopupChoice", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject& object = WidgetTemplates::Choice(scene, parent, "")->Object();
                FillWidth(object);
                return &object;
            }};
}

// Draws nothing and is just a gap between rows. No height is set here, because it differs from
// popup to popup and is an argument of WithSeparator.
Engine::Template SeparatorTemplate()
{
    return {"PopupSeparator", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("Separator", parent);
                object->AddComponent<Engine::LayoutElement>();
                return object;
            }};
}

// Adapts the kit's scroll view to popup rows. It relies on the view having a child named "Content"
// with a VerticalLayoutGroup: neither lookup is checked, so renaming that child in the kit would
// break this.
Engine::Template ScrollTemplate()
{
    return {"PopupScroll", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* view = WidgetTemplates::ScrollView(scene, parent, 0, UIStyle::Surface());
                FillWidth(*view);
                // Rows keep their own widths, centred, as on the panel.
                auto* column = view->FindChild("Content")->GetComponent<Engine::VerticalLayoutGroup>();
                column->SetChildForceExpand(false, false);
                column->SetChildAlignment(Engine::Alignment::UpperCenter);
                return view;
            }};
}

// One picker column: the widget kit's wheel at a column's width.
Engine::Template PickerColumnTemplate()
{
    return {"PickerColumn", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                return &WidgetTemplates::VerticalPicker(scene, parent, 300)->Object();
            }};
}

Engine::Template PickerTemplate()
{
    return {"ModularPicker", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = scene.CreateObject("ModularPicker", parent);
                // The full height is that of the wheels plus 60 for the descriptions, while the
                // columns' own container below is only PickerHeight high, which keeps the 60 free
                // under it.
                FillWidth(*object)->SetPreferredHeight(PickerHeight + PickerDescriptionHeight);
                Engine::SceneObject* content = scene.CreateObject("Content", object);
                // Both anchors lie on the top edge and the pivot is at the top, so the container
                // hangs from there. The width of 0 in the size is relative to the anchors and
                // means the full width of the row.
                content->Rect().SetAnchors({0, 1}, {1, 1});
                content->Rect().SetPivot({0.5f, 1});
                content->Rect().SetSizeDelta({0, PickerHeight});
                auto* columns = content->AddComponent<Engine::HorizontalLayoutGroup>();
                columns->SetSpacing(UIStyle::BlockSpacing);
                auto* picker = object->AddComponent<ModularPicker>();
                // The row starts without columns. The picker gets the container and the column
                // recipe, since the number of columns is known only once a popup lists its
                // pickers.
                picker->_content = content;
                picker->_pickerTemplate = PickerColumnTemplate();
                return object;
            }};
}

// The round help button at the card's top-right corner, hidden until a popup asks for it.
Engine::Button* QuestionMarkButton(Engine::Scene& scene, Engine::SceneObject* content)
{
    Engine::SceneObject* object = scene.CreateObject("QuestionMarkButton", content);
    // Keeps the button out of the column; otherwise it would be placed as one more row and push
    // the others down.
    object->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    object->Rect().SetAnchors({1, 1}, {1, 1});
    object->Rect().SetSizeDelta({QuestionMarkSize, QuestionMarkSize});
    // Measured from the content's corner, not the card's. The card reaches PanelPadding beyond the
    // content, so the button's pivot lands 15 inside the card's corner on both axes.
    object->Rect().SetAnchoredPosition({UIStyle::PanelPadding - 15, UIStyle::PanelPadding - 15});
    auto* target = object->AddComponent<Engine::Image>();
    // The clear image is the 120 by 120 touch area, while the icon keeps its own size and lets
    // touches through to it.
    target->SetColor(Engine::Color::Clear());
    Engine::SceneObject* icon = scene.CreateObject("Icon", object);
    icon->Rect().SetSizeDelta({UIStyle::IconSize, UIStyle::IconSize});
    auto* iconImage = icon->AddComponent<Engine::Image>();
    iconImage->SetSprite(Engine::Sprite::Load("Pictures/Popup/Help.svg"));
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    auto* button = object->AddComponent<Engine::Button>();
    // The icon takes the pressed tint, as the touch area is transparent.
    button->SetTargetGraphic(iconImage);
    button->SetColors(ControlColors());
    object->SetActive(false);
    return button;
}

// Builds the panel from back to front: the dimming layer, then the content column with the card as
// its first child. Rows added to the column later are drawn over the card. It opens no build scope
// of its own and relies on the one in Build, as do QuestionMarkButton and LoadingSpinner.
ModularPopup* Panel(Engine::Scene& scene, Engine::SceneObject* popupCanvas, PopupEventChannel& channel)
{
    Engine::SceneObject* root = scene.CreateObject("ModularPopup", popupCanvas);
    root->Rect().Stretch();
    // Sits on the root so that it acts on the dimming layer and the card together.
    auto* group = root->AddComponent<Engine::CanvasGroup>();

    Engine::SceneObject* dim = scene.CreateObject("Dim", root);
    dim->Rect().Stretch();
    dim->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.45f});

    // The column of rows, centred, as high as its rows; the card is drawn behind it, a panel
    // margin wider on every side.
    Engine::SceneObject* content = scene.CreateObject("Content", root);
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildControl(true, true);
    // Rows keep the size they ask for; a button stays as wide as its caption needs, and only rows
    // with a flexible width stretch.
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(Engine::Alignment::UpperCenter);
    auto* element = content->AddComponent<Engine::LayoutElement>();
    // Sizes the column to its rows, so the panel grows and shrinks with the popup. The card
    // follows because it is stretched over the column.
    auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);

    Engine::SceneObject* card = scene.CreateObject("Background", content);
    // The card must not count as a row, or it would take up space in the column and could not
    // stretch behind it.
    card->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    card->Rect().Stretch();
    card->Rect().SetOffsetMin({-UIStyle::PanelPadding, -UIStyle::PanelPadding});
    card->Rect().SetOffsetMax({UIStyle::PanelPadding, UIStyle::PanelPadding});
    auto* cardImage = card->AddComponent<Engine::Image>();
    cardImage->SetColor(UIStyle::Surface());
    cardImage->SetCornerRadius(UIStyle::PanelRadius);

    auto* panel = root->AddComponent<ModularPopup>();
    // The panel finds none of its parts by itself: each of these fields has to be set here before
    // a popup is shown.
    panel->_popupEventChannel = &channel;
    panel->_canvasGroup = group;
    panel->_content = content;
    panel->_contentLayout = layout;
    panel->_contentLayoutElement = element;
    panel->_questionMarkButton = QuestionMarkButton(scene, content);
    return panel;
}

// A disc with a still track and a turning arc on it. It is a sibling of the panel, not a child, so
// it can show while the panel is hidden, and it starts inactive.
Engine::SceneObject* LoadingSpinner(Engine::Scene& scene, Engine::SceneObject* popupCanvas)
{
    Engine::SceneObject* spinner = scene.CreateObject("LoadingSpinner", popupCanvas);
    spinner->Rect().SetSizeDelta({SpinnerSize, SpinnerSize});
    auto* disc = spinner->AddComponent<Engine::Image>();
    disc->SetColor(UIStyle::Surface());
    // A radius of half the side, 100 for a side of 200, turns the square into a circle.
    disc->SetCornerRadius(SpinnerSize / 2);
    for (const char* part : {"SpinnerTrack", "SpinnerArc"}) {
        Engine::SceneObject* object = scene.CreateObject(part, spinner);
        object->Rect().SetSizeDelta({SpinnerSize * 0.7f, SpinnerSize * 0.7f});
        auto* image = object->AddComponent<Engine::Image>();
        image->SetSprite(Engine::Sprite::Load(std::string("Pictures/Popup/") + part + ".svg"));
        image->SetRaycastTarget(false);
        // Compared as a std::string, since comparing the two pointers would test their addresses
        // and not their text. Only the arc gets the spinner component.
        if (std::string(part) == "SpinnerArc")
            object->AddComponent<Utilities::RectTransformSpinner>()->_speed = -300; // clockwise
    }
    spinner->SetActive(false);
    return spinner;
}

// Moves loaded data into a shared object that can no longer be changed. An empty optional becomes
// a null pointer, so whoever reads the result has to allow for null.
template <class Data>
std::shared_ptr<const Data> Shared(std::optional<Data> data)
{
    return data ? std::make_shared<const Data>(std::move(*data)) : nullptr;
}

} // namespace

PopupController* PopupTemplates::Build(Engine::Scene& scene, Engine::SceneObject* canvas, PopupEventChannel& channel,
                                       Engine::Template studentEntryTemplate)
{
    // Stays open until the function returns and so covers the helpers called below. The row
    // recipes run later, outside it, which is why they open scopes of their own.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* popupCanvas = scene.CreateObject("PopupCanvas", canvas);
    popupCanvas->Rect().Stretch();
    // Nor reached by the keyboard.
    popupCanvas->AddComponent<Engine::FocusScope>();
    // Nothing behind a popup can be touched, whatever the panel's own state.
    Engine::SceneObject* blocker = scene.CreateObject("Blocker", popupCanvas);
    // Created before the panel and the spinner so that it lies beneath them. Placed after them, it
    // would catch the touches meant for the popup's own buttons.
    blocker->Rect().Stretch();
    blocker->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    ModularPopup* panel = Panel(scene, popupCanvas, channel);
    Engine::SceneObject* spinner = LoadingSpinner(scene, popupCanvas);

    // Created without a parent, so it is not part of the popup canvas and does not become inactive
    // when that canvas does.
    Engine::SceneObject* controllerObject = scene.CreateObject("PopupController");
    auto* controller = controllerObject->AddComponent<PopupController>();
    // Kept as a pointer here and in the panel, so the channel has to outlive both.
    controller->_popupEventChannel = &channel;
    controller->_popupCanvas = popupCanvas;
    controller->_modularPopup = panel;
    controller->_loadingSpinner = spinner;

    auto* setter = controllerObject->AddComponent<PopupBlockTemplatesSetter>();
    // Both files are read once, while the popup is built. If a load yields nothing the build goes
    // on and the field is null.
    setter->_lettersToSpriteData = Shared(LettersToSpriteDataReader::Load(LettersPath));
    setter->_studentsLettersColors = Shared(StudentsLettersColorsReader::Load(ColorsPath));
    // The same button the panel holds: there is one per panel and no template for it, so a popup
    // that wants it shows this one.
    setter->_questionMarkButton = panel->_questionMarkButton;
    setter->_titleTemplate = TitleTemplate();
    setter->_descriptionTemplate = DescriptionTemplate();
    setter->_imageTemplate = ImageTemplate();
    setter->_incorrectAnimationTemplate = MarkTemplate("Incorrect");
    setter->_correctAnimationTemplate = MarkTemplate("Correct");
    setter->_dropsAnimationTemplate = DropsTemplate();
    setter->_buttonTemplate = ButtonTemplate();
    setter->_segmentedControlTemplate = SegmentedControlTemplate();
    setter->_inputFieldTemplate = InputFieldTemplate();
    setter->_separatorTemplate = SeparatorTemplate();
    setter->_scrollTemplate = ScrollTemplate();
    // The one recipe that comes from the caller; it is moved, so the parameter must not be used
    // after this line.
    setter->_studentWrapperTemplate = std::move(studentEntryTemplate);
    setter->_choiceTemplate = ChoiceTemplate();
    setter->_pickerTemplate = PickerTemplate();
    setter->_dropdownTemplate = DropdownTemplate();
    setter->_videoPlayerTemplate = SproutVideoPlayer::Template();
    return controller;
}

} // namespace Sprout
