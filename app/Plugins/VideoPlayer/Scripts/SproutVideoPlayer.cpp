/*
 * Builds the video widget as a tree of objects and runs it. Build creates the picture, spinner and
 * controls and hands their pointers to small controllers on the root, which the player component
 * then steers. Play starts a prepared video at once; otherwise it sets _playWhenPrepared and turns
 * the spinner until the Prepared event leads to StartPlaying. Playing, pausing and stopping go
 * through the play button controller, so that its IsPlaying flag, which the seek bar also reads,
 * stays right. Close withdraws a waiting start as well as stopping a running video.
 */
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"

#include <vector>

#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/VideoPlayer/Scripts/CaptionController.h"
#include "app/Plugins/VideoPlayer/Scripts/ControlsController.h"
#include "app/Plugins/VideoPlayer/Scripts/PlayPauseController.h"
#include "app/Plugins/VideoPlayer/Scripts/SliderController.h"
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"
#include "app/Plugins/VideoPlayer/Scripts/VolumeController.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RawImage.h"

namespace Sprout {

namespace {
constexpr float EmbeddedWidth = 900;
constexpr float CardBorder = 18;
constexpr float BarHeight = 130;
constexpr float IconButtonSize = 120;
constexpr float PlayButtonSize = 180;
// One turn every two seconds for a minute; a video that is not ready by then will not be.
constexpr float SpinDegrees = 10800;
// 10800 / 360 = 30 turns in 60 seconds: change both constants together to keep the speed.
constexpr float SpinSeconds = 60;

std::shared_ptr<Engine::Sprite> Icon(const char* name) { return Engine::Sprite::Load(std::string("Pictures/Icons/") + name + ".svg"); }

Engine::Image* IconImage(Engine::SceneObject& object, const std::shared_ptr<Engine::Sprite>& sprite)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    return image;
}

// A round icon button that darkens a little while pressed.
Engine::Button* IconButton(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, Engine::Image*& image,
                           const std::shared_ptr<Engine::Sprite>& sprite, float size = IconButtonSize)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().SetSizeDelta({size, size});
    // The play button stands outside any layout group and uses the size set above; the buttons in
    // the bar are sized by its row, which goes by these preferred sizes.
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredWidth(size);
    element->SetPreferredHeight(size);
    image = IconImage(*object, sprite);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Engine::Selectable::ColorBlock colors;
    colors.highlighted = Engine::Color::White();
    colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    button->SetColors(colors);
    return button;
}

// The strip with the time, the seek bar and the sound switches.
Engine::SceneObject* Bar(Engine::Scene& scene, Engine::SceneObject* parent, SproutVideoPlayer::Look look)
{
    Engine::SceneObject* bar = scene.CreateObject("Bar", parent);
    auto* background = bar->AddComponent<Engine::Image>();
    if (look == SproutVideoPlayer::Look::Embedded) {
        // Over the bottom of the video, dark enough for white text on any picture.
        bar->Rect().SetAnchors({0, 0}, {1, 0});
        // The pivot on the bar's lower edge makes it rise from the bottom of the video.
        bar->Rect().SetPivot({0.5f, 0});
        bar->Rect().SetSizeDelta({0, BarHeight});
        Engine::Color shade = UIStyle::Text();
        shade.a = 0.75f;
        background->SetColor(shade);
    } else {
        // Below the video, a rounded panel within the side margins.
        bar->Rect().SetAnchors({0, 0}, {1, 0});
        // The pivot on the bar's upper edge makes it hang below the video, and the negative offset
        // further down adds the gap.
        bar->Rect().SetPivot({0.5f, 1});
        // The anchors span the parent's full width, so the negative width takes one margin off
        // each side.
        bar->Rect().SetSizeDelta({-2 * UIStyle::SideMargin, BarHeight});
        bar->Rect().SetAnchoredPosition({0, -UIStyle::BlockSpacing});
        background->SetColor({1, 1, 1, 0.12f});
        background->SetCornerRadius(UIStyle::ButtonRadius);
    }
    auto* row = bar->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetPadding({UIStyle::BlockSpacing, 15, 5, 5});
    row->SetSpacing(UIStyle::BlockSpacing);
    row->SetChildAlignment(Engine::Alignment::MiddleLeft);
    row->SetChildControl(true, true);
    // Spare width is not forced onto the children, so the icon buttons keep their preferred width.
    row->SetChildForceExpand(false, false);
    return bar;
}
} // namespace

SproutVideoPlayer* SproutVideoPlayer::Build(Engine::Scene& scene, Engine::SceneObject* parent, Look look)
{
    // The Awake methods of the controllers read fields that are filled in only after AddComponent
    // returns, so they must not run before everything below is connected.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* root = scene.CreateObject("SproutVideoPlayer", parent);
    auto* background = root->AddComponent<Engine::Image>();
    background->SetColor(UIStyle::Text());
    Engine::SceneObject* screen = scene.CreateObject("Screen", root);
    if (look == Look::Embedded) {
        // The border is taken off before the 16:9 shape is worked out and added back after: 900 -
        // 36 = 864 wide, 864 * 9 / 16 = 486 high, so the card is 900 by 522.
        const float videoWidth = EmbeddedWidth - 2 * CardBorder;
        const Engine::Vector2 size{EmbeddedWidth, videoWidth * 9 / 16 + 2 * CardBorder};
        root->Rect().SetSizeDelta(size);
        auto* element = root->AddComponent<Engine::LayoutElement>();
        // Never squeezed by a narrower layout: the video keeps its shape.
        element->SetMinWidth(size.x);
        element->SetPreferredWidth(size.x);
        element->SetMinHeight(size.y);
        element->SetPreferredHeight(size.y);
        background->SetCornerRadius(UIStyle::ButtonRadius);
        screen->Rect().Stretch();
        screen->Rect().SetOffsetMin({CardBorder, CardBorder});
        screen->Rect().SetOffsetMax({-CardBorder, -CardBorder});
    } else {
        root->Rect().Stretch();
        // Anchored across the width at half height, so only the height is set, in proportion to
        // the canvas's reference width: a width of 1600 would give 900.
        screen->Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
        screen->Rect().SetSizeDelta({0, Engine::Canvas::ReferenceResolution.x * 9 / 16});
    }
    auto* rawImage = screen->AddComponent<Engine::RawImage>();
    // The picture itself takes no presses; the clear button stretched over it does.
    rawImage->SetRaycastTarget(false);
    auto* videoPlayer = screen->AddComponent<Engine::VideoPlayer>();

    // A press anywhere on the video shows or hides the controls.
    Engine::SceneObject* controlsButtonObject = scene.CreateObject("ControlsButton", screen);
    controlsButtonObject->Rect().Stretch();
    controlsButtonObject->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    auto* controlsButton = controlsButtonObject->AddComponent<Engine::Button>();

    Engine::SceneObject* spinner = scene.CreateObject("Spinner", screen);
    spinner->Rect().SetSizeDelta({140, 140});
    // Ignores the pointer, so a press on the spinner still reaches the controls button.
    IconImage(*spinner, Icon("video_spinner"))->SetRaycastTarget(false);

    // A sibling of the controls button, not its parent: that button must stay active to bring
    // hidden controls back.
    Engine::SceneObject* controls = scene.CreateObject("Controls", screen);
    controls->Rect().Stretch();
    Engine::Image* playPauseImage = nullptr;
    Engine::Button* playPauseButton = IconButton(scene, controls, "PlayPause", playPauseImage, Icon("play"), PlayButtonSize);

    Engine::SceneObject* bar = Bar(scene, controls, look);
    Engine::SceneObject* timeObject = scene.CreateObject("Time", bar);
    Engine::Label* timeText = WidgetTemplates::AddText(*timeObject,
                                                       {.size = UIStyle::CaptionSize, .bold = true, .color = UIStyle::OnPrimary(),
                                                        .alignment = Engine::Alignment::MiddleLeft, .wrapping = false},
                                                       Video::SliderController::TimeText(0, 0));
    Video::VideoSlider* slider = Video::VideoSlider::Build(scene, bar);
    Engine::Image* captionsImage = nullptr;
    Engine::Button* captionsButton = IconButton(scene, bar, "Captions", captionsImage, Icon("captions"));
    Engine::Image* volumeImage = nullptr;
    Engine::Button* volumeButton = IconButton(scene, bar, "Volume", volumeImage, Icon("volume"));

    // The controllers sit on the root rather than inside the controls, so they stay active while
    // the controls are hidden.
    auto* playPause = root->AddComponent<Video::PlayPauseController>();
    playPause->_videoPlayer = videoPlayer;
    playPause->_playPauseButton = playPauseButton;
    playPause->_playPauseImage = playPauseImage;
    playPause->_playSprite = Icon("play");
    playPause->_pauseSprite = Icon("pause");

    auto* sliderController = root->AddComponent<Video::SliderController>();
    sliderController->_videoPlayer = videoPlayer;
    // The seek bar and the player share one play button controller, so there is a single IsPlaying
    // flag and the picture on the button stays right whoever starts or pauses the video.
    sliderController->_playPauseController = playPause;
    sliderController->_slider = slider;
    sliderController->_timeText = timeText;

    auto* controlsController = root->AddComponent<Video::ControlsController>();
    controlsController->_controlsButton = controlsButton;
    controlsController->_controlsContent = controls;

    auto* volume = root->AddComponent<Video::VolumeController>();
    volume->_videoPlayer = videoPlayer;
    volume->_volumeButton = volumeButton;
    volume->_volumeImage = volumeImage;
    volume->_volumeSprite = Icon("volume");
    volume->_muteSprite = Icon("mute");

    // Our videos have no captions.
    auto* captions = root->AddComponent<Video::CaptionController>();
    captions->_captionsButton = captionsButton;
    captions->_captionsImage = captionsImage;
    captions->_disable = true;

    auto* player = root->AddComponent<SproutVideoPlayer>();
    player->_videoRawImage = rawImage;
    player->_videoPlayer = videoPlayer;
    player->_loadingObject = spinner;
    player->_playPauseController = playPause;
    player->_captionController = captions;
    player->_sliderController = sliderController;
    player->_controlsController = controlsController;
    return player;
}

Engine::Template SproutVideoPlayer::Template()
{
    // Build returns the component, while a template has to give the object that carries it.
    return {"SproutVideoPlayer", [](Engine::Scene& scene, Engine::SceneObject* parent) { return &Build(scene, parent)->Object(); }};
}

void SproutVideoPlayer::Awake()
{
    // Without any of these four, neither the events nor the render target are connected. The
    // spinner, seek bar and captions are not checked, as nothing here depends on them.
    if (!_videoPlayer || !_videoRawImage || !_playPauseController || !_controlsController) {
        Engine::Log::Error("SproutVideoPlayer " + Object().Name() + " is missing its video, picture or controls");
        return;
    }
    Listen(_videoPlayer->LoopPointReached, [this] { OnLoopPointReached.Raise(); });
    // Getting ready does not start a video by itself. If Play has not been called yet, nothing
    // happens here, and a later Play finds the video prepared.
    Listen(_videoPlayer->Prepared, [this] {
        if (_playWhenPrepared)
            StartPlaying();
    });
    if (_loadingObject)
        _loadingObject->SetActive(false);
    // One fixed render target: every clip is drawn into it scaled, whatever its own size; until
    // the first frame, the card shows through.
    _renderTexture = Engine::Texture::FromPixels(16, 9, std::vector<std::uint8_t>(16 * 9 * 4, 0));
    // The texture begins as 16 by 9 pixels of four zero bytes, 576 in all, and has the same shape
    // as the 1280 by 720 the player is told to draw.
    _videoPlayer->SetTargetSize(RenderWidth, RenderHeight);
    _videoPlayer->SetTargetTexture(_renderTexture);
    // The player draws into the same texture that the raw image shows, so no frame has to be
    // handed over.
    _videoRawImage->SetTexture(_renderTexture);
}

// Does not start playback, and does not cancel a start that is still waiting: the flag stays set
// for the new address.
void SproutVideoPlayer::SetVideoUrl(const std::string& videoPath)
{
    if (_videoPlayer)
        _videoPlayer->SetUrl(videoPath);
    HideControls();
}

void SproutVideoPlayer::SetLoop(bool isLoop)
{
    if (_videoPlayer)
        _videoPlayer->SetLooping(isLoop);
}

void SproutVideoPlayer::Play()
{
    if (!_videoPlayer)
        return;
    if (_videoPlayer->IsPrepared()) {
        StartPlaying();
        return;
    }
    // A second call while waiting would replace _spin and lose the handle needed to stop the first
    // tween.
    if (_playWhenPrepared)
        return;
    _playWhenPrepared = true;
    if (_loadingObject) {
        _loadingObject->SetActive(true);
        // The last spin may have been stopped at any angle, so each one begins upright.
        _loadingObject->Rect().SetLocalRotation(0);
        _spin = Engine::Tweens::Rotate(_loadingObject->Rect(), SpinDegrees, SpinSeconds);
        _spin->SetEase(Engine::Ease::Linear);
    }
}

void SproutVideoPlayer::StartPlaying()
{
    // Cleared so that a later Prepared event, as after a new address, does not start playback
    // unasked.
    _playWhenPrepared = false;
    StopSpinner();
    // No hide is scheduled here: the controls stay until a press on the video, or until the owner
    // calls ScheduleHideControls or HideControls.
    if (_controlsController)
        _controlsController->Show();
    _playPauseController->Play();
    // Raised last, so listeners find the video playing and the controls on show. Resuming by the
    // button or the seek bar goes straight to the play button controller and does not raise it.
    OnVideoStart.Raise();
}

// Leaves a waiting start in place, so a video still getting ready will play once prepared; Close
// withdraws it.
void SproutVideoPlayer::Pause()
{
    if (_playPauseController)
        _playPauseController->Pause();
}

void SproutVideoPlayer::Close()
{
    // A Prepared event that arrives after closing then starts nothing.
    _playWhenPrepared = false;
    StopSpinner();
    if (_playPauseController)
        _playPauseController->Stop();
}

void SproutVideoPlayer::Toggle(bool value) { Object().SetActive(value); }

void SproutVideoPlayer::ScheduleHideControls()
{
    if (_controlsController)
        _controlsController->ScheduleHide();
}

void SproutVideoPlayer::HideControls()
{
    if (_controlsController)
        _controlsController->Hide();
}

// Also called when nothing spins, as when a video was ready at once, so both the tween and the
// spinner object may be missing.
void SproutVideoPlayer::StopSpinner()
{
    if (_spin)
        _spin->Kill();
    _spin.reset();
    if (_loadingObject)
        _loadingObject->SetActive(false);
}

} // namespace Sprout
