/*
 * Builds the question page's widgets and gives small calls to fill them. Build lays out the
 * picture, the video, the scrolling row list and the continue button, and stores their pointers in
 * the subview, where the other methods find them. Picture and video take turns in the same place,
 * so SetImage and SetVideo each switch the other off. CreateChoice instantiates the stored row
 * template once per answer, and Clear empties the list so that one question's rows do not pile up
 * under another's. A tap on the continue button leaves as OnContinueSelected.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceWrapper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
// The picture spans a 1080-wide layout less one side margin on the left and one on the right.
constexpr float PictureWidth = 1080 - 2 * UIStyle::SideMargin;
constexpr float PictureHeight = 520;
constexpr float ButtonBottom = 90;
constexpr float MarkSize = 84;
constexpr float RowPadding = UIStyle::PanelPadding;

} // namespace

Engine::Template GameSubview::ChoiceTemplate()
{
    return {"ChoiceWrapper", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* row = scene.CreateObject("ChoiceWrapper", parent);
                // The mark and the outline say whether the row is ticked.
                Engine::Button* button = WidgetTemplates::TappableCard(*row);
                auto* element = row->AddComponent<Engine::LayoutElement>();
                // A one-line answer still gets the height of two lines, so short rows stay easy to
                // tap.
                element->SetMinHeight(ChoiceWrapper::HeightPerLine * 2);

                Engine::SceneObject* text = scene.CreateObject("Label", row);
                text->Rect().Stretch();
                text->Rect().SetOffsetMin({RowPadding, 15});
                // The right inset is the 84 of the mark plus a row padding on either side of it,
                // so a long answer wraps before it reaches the mark.
                text->Rect().SetOffsetMax({-(2 * RowPadding + MarkSize), -15});
                Engine::Label* label = WidgetTemplates::AddText(*text, {.alignment = Engine::Alignment::MiddleLeft});

                Engine::Image* markImage = WidgetTemplates::ChoiceRing(scene, row, MarkSize, RowPadding, 0);
                Engine::SceneObject* mark = &markImage->Object();
                // The tick is a child of the mark, inset by 18 on each side: 84 - 2 * 18 leaves a
                // 48 by 48 picture. Switching the mark's object off would hide the tick with it.
                Engine::SceneObject* tick = scene.CreateObject("Tick", mark);
                tick->Rect().Stretch();
                tick->Rect().SetOffsetMin({18, 18});
                tick->Rect().SetOffsetMax({-18, -18});
                ScreenTemplate::Picture(*tick)->SetSprite(Engine::Sprite::Load("Pictures/YNLevel/Yes.svg"));

                auto* wrapper = row->AddComponent<ChoiceWrapper>();
                // The row's Image is not added in this function, so it has to come from
                // TappableCard, which must run before this lookup.
                wrapper->_background = row->GetComponent<Engine::Image>();
                wrapper->_label = label;
                wrapper->_button = button;
                wrapper->_selectedMark = mark;
                wrapper->_markImage = markImage;
                wrapper->_layoutElement = element;
                return row;
            }};
}

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();

    Engine::SceneObject* panel = ScreenTemplate::PlaceAtTop(scene, page, "PicturePanel", {PictureWidth, PictureHeight}, Top);
    auto* frame = panel->AddComponent<Engine::Image>();
    frame->SetColor(UIStyle::Surface());
    frame->SetCornerRadius(UIStyle::PanelRadius);
    // The panel is only a backdrop, so it is kept from catching taps.
    frame->SetRaycastTarget(false);
    Engine::SceneObject* picture = scene.CreateObject("Image", panel);
    picture->Rect().Stretch();
    picture->Rect().SetOffsetMin({UIStyle::PanelPadding, UIStyle::PanelPadding});
    picture->Rect().SetOffsetMax({-UIStyle::PanelPadding, -UIStyle::PanelPadding});
    subview->_picturePanel = panel;
    subview->_image = ScreenTemplate::Picture(*picture);
    // Same top and height as the picture panel: the two overlap, and only one of them should be on
    // at a time.
    Engine::SceneObject* videoPlace = ScreenTemplate::PlaceAtTop(scene, page, "Video", {900, PictureHeight}, Top);
    subview->_videoPlayer = SproutVideoPlayer::Build(scene, videoPlace);

    // The rows scroll between the picture and the continue button.
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, page, 0);
    scrollView->Rect().Stretch();
    // The bottom inset adds up the button's distance from the edge, its height and one gap; the
    // top inset below does the same for the bar, the picture and a gap. A change to the button or
    // picture size moves the list with it.
    scrollView->Rect().SetOffsetMin({0, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    scrollView->Rect().SetOffsetMax({0, -(Top + PictureHeight + UIStyle::BlockSpacing)});
    // The rows' parent is found by name, so this depends on the scroll view template calling its
    // child "Content".
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing / 2, UIStyle::BlockSpacing});
    column->SetSpacing(UIStyle::BlockSpacing);
    // The column sizes its rows in both directions, which is what makes the minimum height on each
    // row's LayoutElement count.
    column->SetChildControl(true, true);
    subview->_choicesContainer = content;
    subview->_choiceTemplate = ChoiceTemplate();
    subview->_scrollViewUtilities = Sprout::Utilities::ScrollViewUtilities::AddTo(*page, *scrollView);

    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    subview->_correctionSprite = Engine::Sprite::Load("Pictures/MultipleChoicesLevel/Correction.svg");
    return subview;
}

void GameSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void GameSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

void GameSubview::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    // The video is closed before its player is switched off, so it does not go on behind the
    // picture.
    if (_videoPlayer) {
        _videoPlayer->Close();
        _videoPlayer->Toggle(false);
    }
    // The null test has to come before the move below, which empties the pointer. A null picture
    // also reaches the image, so the last question's picture is not kept there.
    if (_picturePanel)
        _picturePanel->SetActive(picture != nullptr);
    if (_image)
        _image->SetSprite(std::move(picture));
}

void GameSubview::SetVideo(const std::string& path)
{
    // Done before the guard, so the old picture goes away even when there is no player to replace
    // it.
    if (_picturePanel)
        _picturePanel->SetActive(false);
    if (Engine::Guard::Refuses(!_videoPlayer, *this, "no video player"))
        return;
    // The player is switched on and given its loop setting and path before Play, so playback
    // starts with both in place.
    _videoPlayer->Toggle(true);
    _videoPlayer->SetLoop(true);
    _videoPlayer->SetVideoUrl(path);
    _videoPlayer->Play();
}

void GameSubview::Clear()
{
    // Row pointers handed out earlier by CreateChoice must not be used after this.
    if (_choicesContainer)
        Utilities::UtilitiesClass::DestroyChildren(*_choicesContainer);
}

ChoiceWrapper* GameSubview::CreateChoice()
{
    // The caller gets null when the subview was not wired by Build, and has to check for it.
    if (Engine::Guard::Refuses(!_choicesContainer || !_choiceTemplate, *this, "no row container or template"))
        return nullptr;
    return GetScene().InstantiateWith<ChoiceWrapper>(_choiceTemplate, _choicesContainer);
}

void GameSubview::ContinueButtonState(bool value)
{
    if (_continueButton)
        _continueButton->Object().SetActive(value);
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
