/*
 * Lays out the video screen and passes its button presses on. The picture frame and the play
 * button share a column that fills the room between the navigation bar and the continue button,
 * which hangs from the root. The view decides nothing itself: VideoLevelState sets the two
 * handlers, the picture and whether continue can be pressed.
 */
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelView.h"

#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::VideoLevelSpace {

namespace {

// The room kept free above the column: the navigation bar and two block spacings.
constexpr float Top = UIStyle::NavigationBarHeight + 2 * UIStyle::BlockSpacing;
// The side margin is taken off on both sides.
constexpr float FrameWidth = 1080 - 2 * UIStyle::SideMargin;
constexpr float FrameHeight = 720;
// On a short canvas (a tablet held upright, a desktop window) the picture's frame gives way first.
constexpr float FrameMinHeight = 300;
constexpr float PlaySize = 260;
constexpr float PlaySpacing = 90;
constexpr float ButtonBottom = 150;

} // namespace

Engine::Template VideoLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<VideoLevelState, VideoLevelView>(
        "VideoLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, VideoLevelView& view) {
            // The picture and, under it, the play button, in the room above the continue button.
            Engine::SceneObject* column = scene.CreateObject("Column", &root);
            column->Rect().Stretch();
            // Lifts the column's lower edge above the continue button: its distance from the
            // bottom, its height and one spacing. Change ButtonBottom and both move together.
            column->Rect().SetOffsetMin({0, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
            column->Rect().SetOffsetMax({0, -Top});
            auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
            // The group sets the children's sizes from their layout elements, and without forced
            // expansion spare room stays empty below them.
            layout->SetChildControl(true, true);
            layout->SetChildForceExpand(false, false);
            layout->SetChildAlignment(Engine::Alignment::UpperCenter);
            layout->SetSpacing(PlaySpacing);
            // Gives a child the size it would like and the height it may not go below.
            auto sized = [](Engine::SceneObject& object, Engine::Vector2 preferred, float minHeight) {
                auto* element = object.AddComponent<Engine::LayoutElement>();
                element->SetPreferredWidth(preferred.x);
                element->SetPreferredHeight(preferred.y);
                element->SetMinHeight(minHeight);
            };

            Engine::SceneObject* frame = scene.CreateObject("Frame", column);
            // The frame may shrink from 720 to 300. With the spacing of 90 and the play button's
            // 260, the column would like 1070 in height and can manage with 650.
            sized(*frame, {FrameWidth, FrameHeight}, FrameMinHeight);
            auto* card = frame->AddComponent<Engine::Image>();
            card->SetColor(UIStyle::Surface());
            card->SetCornerRadius(UIStyle::PanelRadius);
            // The card is only a background and takes no presses.
            card->SetRaycastTarget(false);
            Engine::SceneObject* picture = scene.CreateObject("Image", frame);
            picture->Rect().Stretch();
            // Keeps the picture inside the card by twice the panel padding on every side.
            picture->Rect().SetOffsetMin({2 * UIStyle::PanelPadding, 2 * UIStyle::PanelPadding});
            picture->Rect().SetOffsetMax({-2 * UIStyle::PanelPadding, -2 * UIStyle::PanelPadding});
            view._videoImage = ScreenTemplate::Picture(*picture);

            // The one big button of the screen, under the picture.
            Engine::SceneObject* play = scene.CreateObject("PlayButton", column);
            // The minimum height equals the preferred one, so the button keeps its height while
            // the frame shrinks.
            sized(*play, {PlaySize, PlaySize}, PlaySize);
            auto* playImage = play->AddComponent<Engine::Image>();
            playImage->SetSprite(Engine::Sprite::Load("Pictures/Icons/play.svg"));
            playImage->SetPreserveAspect(true);
            view._playButton = play->AddComponent<Engine::Button>();
            view._playButton->SetTargetGraphic(playImage);

            // Placed on the root, outside the column, so the layout group does not move it.
            view._continueButton = WidgetTemplates::ContinueButton(scene, &root, ButtonBottom);
        });
}

void VideoLevelView::OnCreated()
{
    View::OnCreated();
    if (_playButton)
        Listen(_playButton->OnClick, [this] {
            // The handler is looked up at each press, so the state may set it after the buttons
            // are wired; until then a press does nothing.
            if (OnPlaySelected)
                OnPlaySelected();
        });
    if (_continueButton)
        _continueButton->AddListener([this] {
            if (OnContinueSelected)
                OnContinueSelected();
        });
}

void VideoLevelView::SetDefaultTexts()
{
    View::SetDefaultTexts();
    // The label is fetched here rather than in the template, so each call puts it in the current
    // language.
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void VideoLevelView::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    if (_videoImage)
        _videoImage->SetSprite(std::move(picture));
}

void VideoLevelView::ToggleContinueButton(bool value)
{
    // The button stays in place and only stops reacting; the state turns it off as the screen
    // appears and on once the player is done.
    if (_continueButton)
        _continueButton->SetInteractable(value);
}

} // namespace Sprout::Levels::VideoLevelSpace
