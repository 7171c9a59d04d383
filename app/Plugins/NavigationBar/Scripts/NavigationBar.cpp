/*
 * Builds the strip at the top of a screen and keeps its title and two buttons up to date. Build
 * creates the objects and wires the bar's pointers inside a build scope, so Awake sees them set.
 * The title is remembered as key, case and arguments rather than as finished text, which lets
 * SetTitle compose it again whenever the language changes. Button calls go through to
 * NavigationButton, and giving a button its action also makes it visible.
 */
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace NavigationBarNamespace {

using Sprout::UIStyle;

namespace {

constexpr float ButtonSize = 120;
constexpr float ButtonMargin = 30;

// Left and right mirror each other: anchor and pivot sit on the same edge of the bar, at half its
// height, and the margin changes sign so that both buttons move inwards from their edge.
NavigationButton* BuildButton(Engine::Scene& scene, Engine::SceneObject& bar, const char* name, bool left, const char* icon)
{
    Engine::SceneObject* object = scene.CreateObject(name, &bar);
    object->Rect().SetAnchors({left ? 0.0f : 1.0f, 0.5f}, {left ? 0.0f : 1.0f, 0.5f});
    object->Rect().SetPivot({left ? 0.0f : 1.0f, 0.5f});
    object->Rect().SetSizeDelta({ButtonSize, ButtonSize});
    object->Rect().SetAnchoredPosition({left ? ButtonMargin : -ButtonMargin, 0});
    // A round, white touch target around the icon.
    auto* background = object->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Surface());
    // Half of the 120 side is a radius of 60, which turns the square into a circle.
    background->SetCornerRadius(ButtonSize / 2);

    Engine::SceneObject* iconObject = scene.CreateObject("Icon", object);
    iconObject->Rect().SetSizeDelta({UIStyle::IconSize * 0.75f, UIStyle::IconSize * 0.75f});
    auto* image = iconObject->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprite::Load(icon));
    image->SetPreserveAspect(true);
    // The icon lies over the background, which is the button's target graphic, so it must not take
    // the touches itself.
    image->SetRaycastTarget(false);

    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(background);
    // Escape goes back where the bar shows its back button.
    button->SetCancelsOnEscape(left);
    auto* navigation = object->AddComponent<NavigationButton>();
    // These pointers are set after the component is added. This relies on the build scope opened
    // by Build, because NavigationButton::Awake needs _button to listen for clicks.
    navigation->_button = button;
    navigation->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    navigation->_image = image;
    return navigation;
}

} // namespace

NavigationBar* NavigationBar::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    // The creation steps run once everything is wired.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("NavigationBar", parent);
    // Anchored to both top corners, the bar takes its parent's full width, so the size below adds
    // 0 to the width and sets only the height. The pivot on the top edge makes it hang down from
    // there.
    object->Rect().SetAnchors({0, 1}, {1, 1});
    object->Rect().SetPivot({0.5f, 1});
    object->Rect().SetSizeDelta({0, UIStyle::NavigationBarHeight});
    object->Rect().SetAnchoredPosition({0, 0});

    Engine::SceneObject* titleObject = scene.CreateObject("Title", object);
    titleObject->Rect().Stretch();
    // Each side keeps 30 + 120 + 30 = 180 units free, a button with a margin on both sides. Equal
    // insets keep the title centred on the bar even when one button is hidden.
    titleObject->Rect().SetOffsetMin({ButtonMargin * 2 + ButtonSize, 0});
    titleObject->Rect().SetOffsetMax({-(ButtonMargin * 2 + ButtonSize), 0});
    Engine::Label* title = Sprout::WidgetTemplates::AddText(
        *titleObject, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::CaptionSize, .bold = true,
                       .alignment = Engine::Alignment::MiddleCenter});

    auto* bar = object->AddComponent<NavigationBar>();
    bar->_title = title;
    bar->_leftButton = BuildButton(scene, *object, "LeftButton", true, "Pictures/Icons/back.svg");
    bar->_rightButton = BuildButton(scene, *object, "RightButton", false, "Pictures/Icons/close.svg");
    return bar;
}

void NavigationBar::Awake()
{
    // Tied to the bar's life: a bar destroyed with its screen stops following the language.
    Listen(Sprout::Localization::OnLanguageChanged, [this](int) { SetTitle(); });
}

// Replaces key, case and arguments together, so arguments from an earlier title never reach a new
// one.
void NavigationBar::SetTitleKey(const std::string& titleKey, bool isUppercase, std::vector<std::string> args)
{
    _titleKey = titleKey;
    _isUppercase = isUppercase;
    _titleArgs = std::move(args);
    SetTitle();
}

void NavigationBar::SetTitle()
{
    // A language change can arrive before a title key was given; there is nothing to compose then.
    if (!_titleKey || !_title)
        return;
    std::string text = _isUppercase ? Sprout::Localization::GetStringToUpper(*_titleKey)
                                    : Sprout::Localization::GetString(*_titleKey);
    // Arguments are filled in after the change of case, so they keep their own. Without arguments
    // the text skips formatting, and any braces in it are shown as written.
    if (!_titleArgs.empty()) {
        std::vector<Engine::Text::Arg> args(_titleArgs.begin(), _titleArgs.end());
        text = Engine::Text::Format(text, args);
    }
    _title->SetText(text);
}

void NavigationBar::SetLeftButtonOnClick(std::function<void()> onClick)
{
    if (!_leftButton)
        return;
    // The action is in place before the button can be touched. A button hidden earlier, for
    // example by HideBackButton, becomes visible again here.
    _leftButton->OnClick = std::move(onClick);
    _leftButton->Show();
}

void NavigationBar::HideBackButton()
{
    // Only the visibility changes: the action stays stored until another one replaces it.
    if (_leftButton)
        _leftButton->Hide();
}

void NavigationBar::SetRigthButtonOnClick(std::function<void()> onClick)
{
    if (!_rightButton)
        return;
    _rightButton->OnClick = std::move(onClick);
    _rightButton->Show();
}

void NavigationBar::SetLeftButtonImage(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color32> color)
{
    SetButtonImage(_leftButton, std::move(sprite), color);
}

void NavigationBar::SetRightButtonImage(std::shared_ptr<Engine::Sprite> sprite, std::optional<Engine::Color32> color)
{
    SetButtonImage(_rightButton, std::move(sprite), color);
}

// Shared by both sides. A missing button or icon image leaves everything as it was.
void NavigationBar::SetButtonImage(NavigationButton* button, std::shared_ptr<Engine::Sprite> sprite,
                                   std::optional<Engine::Color32> color)
{
    if (!button || !button->_image)
        return;
    button->_image->SetSprite(std::move(sprite));
    // The colour is written on each call, so without one the icon goes back to the default Color32
    // instead of keeping the tint of its previous picture.
    button->SetSpriteColor(color.value_or(Engine::Color32{}));
}

} // namespace NavigationBarNamespace
