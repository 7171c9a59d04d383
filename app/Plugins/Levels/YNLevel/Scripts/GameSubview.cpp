/*
 * Builds the question page and then changes what it shows. Three full-page panels share one place,
 * and both picture panels receive the same picture and text, so a panel may be chosen before or
 * after its content is set. The four answer buttons sit on the page itself and feed two events,
 * whichever pair is in use. Two flags remember which pair is on: the toggles write them and
 * UpdateButtonVisibility reads them. A pair must therefore be toggled on before PlayVideo for it
 * to be hidden until the video starts.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::YNLevelSpace {

namespace {

// The content starts this far down, which keeps it clear of the navigation bar.
constexpr float Top = UIStyle::NavigationBarHeight + 2 * UIStyle::BlockSpacing;
constexpr float CircleSize = 640;
constexpr float PictureWidth = 1080 - 2 * UIStyle::SideMargin;
constexpr float PictureHeight = 640;
constexpr float IconButtonSize = 240;
// Height of the icon buttons above the bottom edge; the text buttons stand 50 higher.
constexpr float ButtonsBottom = 150;

// The panel is stretched over the page, so positions inside it are measured from the page's own
// edges, whichever panel is on show.
Engine::SceneObject* Panel(Engine::Scene& scene, Engine::SceneObject* page, const char* name)
{
    Engine::SceneObject* panel = scene.CreateObject(name, page);
    panel->Rect().Stretch();
    return panel;
}

// Long questions shrink from the screen title size down to the body size to fit the 420 high box.
// The caller works out the top from the picture above it.
Engine::Label* QuestionLabel(Engine::Scene& scene, Engine::SceneObject* panel, float top)
{
    Engine::SceneObject* label = ScreenTemplate::PlaceAtTop(scene, panel, "Label", {PictureWidth, 420}, top);
    return WidgetTemplates::AddText(*label, {.size = UIStyle::ScreenTitleSize, .fitDownTo = UIStyle::BodySize, .bold = true,
                                             .alignment = Engine::Alignment::UpperCenter});
}

// A round coloured button with a white symbol, placed beside the centre at the bottom.
Engine::Button* IconButton(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const Engine::Color& color,
                           const char* icon, float x)
{
    Engine::Button* button = WidgetTemplates::RoundButton(scene, parent, name, IconButtonSize, color, icon, IconButtonSize / 2);
    Engine::RectTransform& rect = button->Object().Rect();
    // Anchor and pivot are both the bottom centre, so x is the distance of the button's middle
    // from the page's midline. At -200 and 200 the 240 wide buttons cover -320 to -80 and 80 to
    // 320, which leaves a gap of 160.
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({x, ButtonsBottom});
    return button;
}

// Uses the same bottom-centre placing as the icon buttons. At -240 and 240 the 440 wide buttons
// cover -460 to -20 and 20 to 460, a gap of 40; a wider button needs a larger x. The caption
// starts empty.
Sprout::SproutButton* TextButton(Engine::Scene& scene, Engine::SceneObject* parent, WidgetTemplates::ButtonStyle style, float x)
{
    Sprout::SproutButton* button = WidgetTemplates::Button(scene, parent, "", style);
    Engine::RectTransform& rect = button->Object().Rect();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({440, UIStyle::ButtonHeight});
    rect.SetAnchoredPosition({x, ButtonsBottom + 50});
    return button;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    subview->_circlePanel = Panel(scene, page, "CirclePanel");
    Engine::SceneObject* circle = ScreenTemplate::PlaceAtTop(scene, subview->_circlePanel, "Circle", {CircleSize, CircleSize}, Top);
    auto* disc = circle->AddComponent<Engine::Image>();
    disc->SetColor(UIStyle::Surface());
    // A radius of half the side, 320 of 640, turns the square into a disc.
    disc->SetCornerRadius(CircleSize / 2);
    disc->SetRaycastTarget(false);
    Engine::SceneObject* circlePicture = scene.CreateObject("Image", circle);
    circlePicture->Rect().Stretch();
    // An inset of 80 on every side leaves the picture 480 of the disc's 640. The upper offsets are
    // negative because they are measured inwards from the top right corner.
    circlePicture->Rect().SetOffsetMin({80, 80});
    circlePicture->Rect().SetOffsetMax({-80, -80});
    subview->_circleImage = ScreenTemplate::Picture(*circlePicture);
    // The label is a child of the panel, not of the disc, so it stays when SetImage hides the
    // disc.
    subview->_circleLabel = QuestionLabel(scene, subview->_circlePanel, Top + CircleSize + 2 * UIStyle::BlockSpacing);

    subview->_questionPanel = Panel(scene, page, "QuestionPanel");
    Engine::SceneObject* frame = ScreenTemplate::PlaceAtTop(scene, subview->_questionPanel, "Frame", {PictureWidth, PictureHeight}, Top);
    auto* card = frame->AddComponent<Engine::Image>();
    card->SetColor(UIStyle::Surface());
    card->SetCornerRadius(UIStyle::PanelRadius);
    card->SetRaycastTarget(false);
    // The picture must be a direct child of the frame, because SetImage hides a picture's parent.
    Engine::SceneObject* questionPicture = scene.CreateObject("Image", frame);
    questionPicture->Rect().Stretch();
    questionPicture->Rect().SetOffsetMin({UIStyle::PanelPadding, UIStyle::PanelPadding});
    questionPicture->Rect().SetOffsetMax({-UIStyle::PanelPadding, -UIStyle::PanelPadding});
    subview->_questionImage = ScreenTemplate::Picture(*questionPicture);
    subview->_questionLabel = QuestionLabel(scene, subview->_questionPanel, Top + PictureHeight + 2 * UIStyle::BlockSpacing);

    subview->_videoPanel = Panel(scene, page, "VideoPanel");
    Engine::SceneObject* videoPlace = ScreenTemplate::PlaceAtTop(scene, subview->_videoPanel, "Video", {900, 900}, Top + 120);
    subview->_videoPlayer = SproutVideoPlayer::Build(scene, videoPlace);

    // The buttons belong to the page and not to a panel, so ShowPanel leaves them alone.
    subview->_noIconButton = IconButton(scene, page, "NoIconButton", UIStyle::No(), "Pictures/YNLevel/No.svg", -200);
    subview->_yesIconButton = IconButton(scene, page, "YesIconButton", UIStyle::Yes(), "Pictures/YNLevel/Yes.svg", 200);
    subview->_noTextButton = TextButton(scene, page, WidgetTemplates::ButtonStyle::Secondary, -240);
    subview->_yesTextButton = TextButton(scene, page, WidgetTemplates::ButtonStyle::Primary, 240);
    return subview;
}

// Both No buttons raise one event and both Yes buttons the other, so a listener need not know
// which pair is on. A part that is missing is skipped.
void GameSubview::AddListeners()
{
    if (_noIconButton)
        Listen(_noIconButton->OnClick, [this] { OnNoSelected.Raise(); });
    if (_yesIconButton)
        Listen(_yesIconButton->OnClick, [this] { OnYesSelected.Raise(); });
    if (_noTextButton)
        _noTextButton->AddListener([this] { OnNoSelected.Raise(); });
    if (_yesTextButton)
        _yesTextButton->AddListener([this] { OnYesSelected.Raise(); });
    // The answers wait for the video: a child answers what they have seen.
    if (_videoPlayer)
        Listen(_videoPlayer->OnVideoStart, [this] { UpdateButtonVisibility(true); });
}

void GameSubview::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    // A question without a picture shows no empty frame.
    for (Engine::Image* image : {_circleImage, _questionImage}) {
        if (!image)
            continue;
        image->SetSprite(picture);
        // The parent is the disc or the card behind the picture. It is switched on again when a
        // later question has a picture.
        if (Engine::SceneObject* frame = image->Object().Parent())
            frame->SetActive(picture != nullptr);
    }
}

void GameSubview::SetText(const std::string& text)
{
    if (_circleLabel)
        _circleLabel->SetText(text);
    if (_questionLabel)
        _questionLabel->SetText(text);
}

void GameSubview::SetImageViewCircle() { ShowPanel(_circlePanel); }
void GameSubview::SetImageViewQuestion() { ShowPanel(_questionPanel); }
void GameSubview::SetVideoView() { ShowPanel(_videoPanel); }

// Activates the given panel and deactivates the other two in one pass, so no earlier panel has to
// be remembered.
void GameSubview::ShowPanel(Engine::SceneObject* panel)
{
    for (Engine::SceneObject* each : {_circlePanel, _questionPanel, _videoPanel})
        if (each)
            each->SetActive(each == panel);
}

// Without a player this returns before hiding anything, since no start event would bring the
// buttons back.
void GameSubview::PlayVideo()
{
    if (!_videoPlayer)
        return;
    // Hidden before Play, so that a start event raised during Play shows the buttons last instead
    // of being undone.
    UpdateButtonVisibility(false);
    _videoPlayer->Play();
    _videoPlayer->ScheduleHideControls();
}

// Leaves the flags as they are, so hiding and then showing brings back the same pair and never the
// one that is off.
void GameSubview::UpdateButtonVisibility(bool value)
{
    if (isIconButtonShow)
        for (Engine::Button* button : {_noIconButton, _yesIconButton})
            if (button)
                button->Object().SetActive(value);
    if (isTextButtonShow)
        for (Sprout::SproutButton* button : {_noTextButton, _yesTextButton})
            if (button)
                button->Object().SetActive(value);
}

// Records the choice for UpdateButtonVisibility and applies it at once. The text buttons are not
// touched, so changing from one pair to the other takes a call to both toggles.
void GameSubview::ToggleIconButtons(bool value)
{
    isIconButtonShow = value;
    for (Engine::Button* button : {_noIconButton, _yesIconButton})
        if (button)
            button->Object().SetActive(value);
}

// The counterpart for the captioned pair, with its own flag; turning it on does not turn the icons
// off.
void GameSubview::ToggleTextButtons(bool value)
{
    isTextButtonShow = value;
    for (Sprout::SproutButton* button : {_noTextButton, _yesTextButton})
        if (button)
            button->Object().SetActive(value);
}

} // namespace Sprout::Levels::YNLevelSpace
