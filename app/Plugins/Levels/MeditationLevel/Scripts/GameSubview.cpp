/*
 * Lays out the meditation player and turns its taps into events. Build creates the objects from
 * code, stacking the controls upwards from the bottom edge and giving the picture the height that
 * remains. AddListeners then forwards the three buttons to the events that GameController
 * subscribes to, and SetDefaultTexts fills in the skip label. The subview keeps no playing state
 * of its own: the controller writes the timer and the bar directly and picks the play or pause
 * icon.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"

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

namespace Sprout::Levels::MeditationLevelSpace {

namespace {

// From the bottom up: skip, the two round buttons, the time left, the bar; the picture takes
// what is left under the navigation bar, so that a short window keeps every control.
constexpr float SkipBottom = 90;
constexpr float PlayDiameter = 210;
constexpr float RewindDiameter = 130;
// The line on which both round buttons are centred. The play button is the taller one, so its
// radius decides the distance: its lower edge lies PanelPadding above the skip button's top.
constexpr float ButtonsCentre = SkipBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding + PlayDiameter / 2;
// From here each constant starts at the top edge of the control below it plus a gap, so a change
// of one height moves everything above it.
constexpr float TimerBottom = ButtonsCentre + PlayDiameter / 2 + UIStyle::BlockSpacing;
constexpr float TimerHeight = 80;
constexpr float BarHeight = 28;
constexpr float BarBottom = TimerBottom + TimerHeight + UIStyle::BlockSpacing;
constexpr float IconBottom = BarBottom + BarHeight + UIStyle::PanelPadding * 2;
constexpr float IconTop = UIStyle::NavigationBarHeight + UIStyle::PanelPadding;
constexpr float IconMargin = 150;

// Anchors and pivot all sit at the bottom centre, so centreX is measured from the parent's middle,
// bottom is the height of the object's lower edge, and the size delta is the plain size.
Engine::SceneObject* AtBottom(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, Engine::Vector2 size, float centreX,
                              float bottom)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    object->Rect().SetPivot({0.5f, 0});
    object->Rect().SetSizeDelta(size);
    object->Rect().SetAnchoredPosition({centreX, bottom});
    return object;
}

Engine::Image* Bar(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const Engine::Color& color)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().Stretch();
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    // Half the height rounds the ends into half circles: 14 for a bar 28 high.
    image->SetCornerRadius(BarHeight / 2);
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    Engine::SceneObject* icon = scene.CreateObject("Icon", page);
    icon->Rect().Stretch();
    // The rectangle follows the window, inset by these margins. The upper offset counts from the
    // top right corner, hence its minus signs.
    icon->Rect().SetOffsetMin({IconMargin, IconBottom});
    icon->Rect().SetOffsetMax({-IconMargin, -IconTop});
    subview->_mediatationIcon = ScreenTemplate::Picture(*icon);
    subview->_defaultIcon = Engine::Sprite::Load("Pictures/MeditationLevel/Meditation.svg");
    subview->_mediatationIcon->SetSprite(subview->_defaultIcon);

    // The side margins match the picture's: 1080 - 2 * 150 leaves a bar 780 wide.
    Engine::SceneObject* bar = AtBottom(scene, page, "Progress", {1080 - 2 * IconMargin, BarHeight}, 0, BarBottom);
    Bar(scene, bar, "Track", UIStyle::Surface());
    Engine::Image* fill = Bar(scene, bar, "Fill", UIStyle::Primary());
    // A filled image shows the part given by its fill amount, so ShowProgress moves the bar
    // without resizing it.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    subview->_progressionImage = fill;

    Engine::SceneObject* timer = AtBottom(scene, page, "Timer", {600, TimerHeight}, 0, TimerBottom);
    subview->_timerText = WidgetTemplates::AddText(
        *timer, TextStyle{.size = 60, .bold = true, .alignment = Engine::Alignment::MiddleCenter, .wrapping = false}, "00:00");

    Engine::SceneObject* play = AtBottom(scene, page, "PlayPause", {PlayDiameter, PlayDiameter}, 0, ButtonsCentre - PlayDiameter / 2);
    subview->_playSprite = Engine::Sprite::Load("Pictures/Icons/play.svg");
    subview->_pauseSprite = Engine::Sprite::Load("Pictures/Icons/pause.svg");
    subview->_playPauseImage = play->AddComponent<Engine::Image>();
    subview->_playPauseImage->SetPreserveAspect(true);
    // The pause icon comes first because the screen starts playing as soon as it appears.
    subview->_playPauseImage->SetSprite(subview->_pauseSprite);
    subview->_playPauseButton = play->AddComponent<Engine::Button>();
    subview->_playPauseButton->SetTargetGraphic(subview->_playPauseImage);

    // The centre lies at -(210 + 130) / 2 - 60 = -230, which leaves a gap of 60 between the edges
    // of the two buttons. The lower edge is 40 above the play button's, so that their centres are
    // level.
    Engine::SceneObject* rewind = AtBottom(scene, page, "Rewind", {RewindDiameter, RewindDiameter}, -(PlayDiameter + RewindDiameter) / 2 - 60,
                                           ButtonsCentre - RewindDiameter / 2);
    auto* rewindImage = rewind->AddComponent<Engine::Image>();
    rewindImage->SetPreserveAspect(true);
    rewindImage->SetSprite(Engine::Sprite::Load("Pictures/MeditationLevel/Rewind.svg"));
    subview->_rewindButton = rewind->AddComponent<Engine::Button>();
    subview->_rewindButton->SetTargetGraphic(rewindImage);

    // Built without a label, which SetDefaultTexts supplies. Its place is set here by the same
    // bottom-centre anchoring as AtBottom uses.
    subview->_skipButton = WidgetTemplates::Button(scene, page, "", WidgetTemplates::ButtonStyle::Secondary);
    Engine::RectTransform& skip = subview->_skipButton->Object().Rect();
    skip.SetAnchors({0.5f, 0}, {0.5f, 0});
    skip.SetPivot({0.5f, 0});
    skip.SetAnchoredPosition({0, SkipBottom});
    return subview;
}

void GameSubview::SetIcon(const std::shared_ptr<Engine::Sprite>& icon)
{
    // A null icon falls back to the default, so a level without a picture does not keep the one
    // shown before.
    if (_mediatationIcon)
        _mediatationIcon->SetSprite(icon ? icon : _defaultIcon);
}

void GameSubview::AddListeners()
{
    Subview::AddListeners();
    if (_playPauseButton)
        Listen(_playPauseButton->OnClick, [this] { OnPlayPauseSelected.Raise(); });
    if (_rewindButton)
        Listen(_rewindButton->OnClick, [this] { OnRewindSelected.Raise(); });
    if (_skipButton)
        _skipButton->AddListener([this] { OnSkipSelected.Raise(); });
}

void GameSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_skipButton)
        _skipButton->SetText(Sprout::Localization::GetStringToUpper("skip"));
}

void GameSubview::SetPlayIcon()
{
    // The icon tells what a tap will do: play while the meditation is paused or over, pause while
    // it runs.
    if (_playPauseImage)
        _playPauseImage->SetSprite(_playSprite);
}

void GameSubview::SetPauseIcon()
{
    if (_playPauseImage)
        _playPauseImage->SetSprite(_pauseSprite);
}

} // namespace Sprout::Levels::MeditationLevelSpace
