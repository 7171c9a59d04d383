/*
 * Runs the tapping game picture by picture. StartQuestion leads to CreateGame, which either sets
 * up the screen of a picture or, past the last one, asks for the points popup and then raises
 * OnCompleted. Taps arrive from the clickable image as texture pixels and are tested against
 * _expectedClickList, the indices of the targets still to find; when it runs empty, the next
 * picture follows. Images arrive through callbacks, so _pictureLoads tells those of the current
 * picture from late ones. AddListeners needs the widgets that Template wires.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelView.h"

#include <cmath>

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickableImage.h"
#include "app/Plugins/Levels/GameTextKeys.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::ClickImageLevelSpace {

namespace {
constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;
constexpr float PictureBottom = ButtonBottom + UIStyle::ButtonHeight + UIStyle::PanelPadding;
} // namespace

Engine::Template ClickImageLevelView::Template(Sprout::EventChannels* channels)
{
    return ScreenTemplate::MakeWith<ClickImageLevelState, ClickImageLevelView>(
        "ClickImageLevelState", false, channels, [](Engine::Scene& scene, Engine::SceneObject& root, ClickImageLevelView& view) {
            Engine::SceneObject* frame = scene.CreateObject("PictureFrame", &root);
            frame->Rect().Stretch();
            // The frame ends above the help button and below the navigation bar; the picture is
            // fitted inside it, so its shape can differ from the frame's.
            frame->Rect().SetOffsetMin({UIStyle::SideMargin, PictureBottom});
            frame->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
            Engine::SceneObject* picture = scene.CreateObject("Picture", frame);
            Engine::Image* image = ScreenTemplate::Picture(*picture);
            image->SetCornerRadius(UIStyle::ButtonRadius);
            // The picture takes the taps.
            image->SetRaycastTarget(true);
            auto* clickable = picture->AddComponent<ClickableImage>();
            clickable->_image = image;
            clickable->_aspectRatioFitter = picture->AddComponent<Engine::AspectRatioFitter>();
            view._clickableImage = clickable;
            view._continueButton = WidgetTemplates::ContinueButton(scene, &root, ButtonBottom);
        });
}

void ClickImageLevelView::AddListeners()
{
    View::AddListeners();
    if (Engine::Guard::Refuses(!_clickableImage || !_continueButton, *this, "the picture screen is not wired"))
        return;
    Listen(_clickableImage->OnImageClick, [this](Engine::Vector2 point) { OnImageClicked(point); });
    _continueButton->AddListener([this] { Help(); });
}

void ClickImageLevelView::SetData(std::shared_ptr<ClickImageLevelData> data) { _data = std::move(data); }

// Five points for a picture, whatever the number of targets or misses: three pictures give 15.
int ClickImageLevelView::Points() const { return static_cast<int>(_data->QuestionList().size()) * 5; }

void ClickImageLevelView::StartQuestion()
{
    if (Engine::Guard::Refuses(!_data || _data->QuestionList().empty() || !_continueButton, *this, "the level has no picture"))
        return;
    _continueButton->Object().SetActive(false);
    _continueButton->SetText(Sprout::Localization::GetStringToUpper("help"));
    CreateGame(_currentQuestionIndex);
}

void ClickImageLevelView::CreateGame(int gameIndex)
{
    if (gameIndex >= static_cast<int>(_data->QuestionList().size())) {
        _continueButton->Object().SetActive(false);
        // The popup's callback may run after the screen is gone, so it goes through a handle that
        // is tested first.
        Engine::Handle<ClickImageLevelView> self(this);
        PointsPopup::Request(_data->Prefix(), "points_by_playing", Points(), [self] {
            if (self)
                self->OnCompleted.Raise(self->Points());
        });
        return;
    }
    _currentGameIndex = gameIndex;
    CreateGameScreen();
}

void ClickImageLevelView::CreateGameScreen()
{
    Engine::Log::Info("CreateGameScreen");
    _continueButton->Object().SetActive(false);
    // The help of the picture before must not show early on this one.
    if (_helpCall)
        _helpCall->Kill();
    const ClickImageLevelData::QuestionInfo& question = _data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)];
    // Holds indices into ClickList in authored order, such as {0, 1, 2} for three targets. Help
    // and the ordered mode rely on that order.
    _expectedClickList.clear();
    for (std::size_t t = 0; t < question.ClickList.size(); ++t)
        _expectedClickList.push_back(static_cast<int>(t));
    // Until this picture comes, the frame is empty and takes no taps.
    _clickableImage->Initialize(nullptr);
    // Both requests carry this number. If a later picture has raised the counter by the time an
    // image arrives, the numbers differ and the image is dropped. The frame was emptied before the
    // requests, so clearing cannot wipe an image that is delivered at once.
    const int load = ++_pictureLoads;
    Engine::Handle<ClickImageLevelView> self(this);
    Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(question.BackgroundImage, [self, load, ratio = question.ClickableRadiusRatio](std::shared_ptr<Engine::Sprite> sprite) {
        if (!self || self->_pictureLoads != load)
            return;
        // The reach in texture pixels: an 800 by 600 picture has a diagonal of 1000, so a ratio of
        // 0.05 gives 50. It is set before the picture goes on show and begins to take taps.
        if (sprite)
            self->_testRadius = std::hypot(sprite->Width(), sprite->Height()) * ratio;
        else
            Engine::Log::Warning("The picture to tap on could not be had: the child can only leave");
        self->_clickableImage->Initialize(std::move(sprite));
    });
    Sprout::RemoteAssetsController::GetAsset<Engine::Sprite>(question.MarkerImage, [self, load, scale = question.MarkerScale](std::shared_ptr<Engine::Sprite> sprite) {
        if (self && self->_pictureLoads == load)
            self->_clickableImage->SetMarkerSprite(std::move(sprite), scale);
    });
    OnTitleRequested.Raise(GameTextKeys::Key(_data->TitleTemplate, _currentGameIndex));
    _helpCall = Invoke([this] { ActivateHelpButton(); }, question.HelpButtonTimein);
}

void ClickImageLevelView::ActivateHelpButton() { _continueButton->Object().SetActive(true); }

void ClickImageLevelView::Help()
{
    // The hint is sized from the picture's width, so without a picture there is nothing to point
    // at.
    if (_expectedClickList.empty() || !_clickableImage->HasPicture())
        return;
    // The front of the list is the earliest authored target still missing. In ordered mode that is
    // also the one target a tap can find.
    const auto& target = _data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)].ClickList[static_cast<std::size_t>(_expectedClickList.front())];
    if (!target.PositionList.empty())
        _clickableImage->ShowHint(target.PositionList.front(), _testRadius);
}

void ClickImageLevelView::OnImageClicked(Engine::Vector2 clickPoint)
{
    if (_expectedClickList.empty())
        return;
    const bool ordered = _data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)].OrderedClick;
    // Ordered play tests just the front of the list, so a tap on a later target counts as a miss.
    // Otherwise the remaining targets are tried in turn, and where two overlap the earlier one
    // wins.
    const int tested = ordered ? 1 : static_cast<int>(_expectedClickList.size());
    for (int k = 0; k < tested; ++k) {
        // The loop must stop at a hit: the list has just lost an entry, and tested would now reach
        // past its end.
        if (TestClickPos(clickPoint, k))
            return;
    }
    _clickableImage->ShowMiss(clickPoint);
}

// indexInList is a place in the remaining list, not a target number: after target 1 of three is
// found the list is {0, 2}, and place 1 means target 2. A hit changes the list; a miss changes
// nothing.
bool ClickImageLevelView::TestClickPos(Engine::Vector2 clickPoint, int indexInList)
{
    // Copied out, because the explanation's key still needs the target number after the entry is
    // erased.
    const int t = _expectedClickList.at(static_cast<std::size_t>(indexInList));
    const ClickImageLevelData::ClickInfo& target = _data->QuestionList()[static_cast<std::size_t>(_currentGameIndex)].ClickList[static_cast<std::size_t>(t)];
    const bool hit = std::any_of(target.PositionList.begin(), target.PositionList.end(),
                                 [&](Engine::Vector2 position) { return std::hypot(position.x - clickPoint.x, position.y - clickPoint.y) <= _testRadius; });
    if (!hit)
        return false;
    // One tap on any position finds the whole target, so its other positions are marked too.
    for (Engine::Vector2 position : target.PositionList)
        _clickableImage->ShowMarker(position, _testRadius);
    // Erasing keeps the rest in authored order. Once the list is empty, further taps and help do
    // nothing until the next picture fills it.
    _expectedClickList.erase(_expectedClickList.begin() + indexInList);
    Engine::Log::Info(std::string("Explanation : ") + (target.HasExplanation ? "True" : "False") + " - list index : " + std::to_string(t));
    const bool last = _expectedClickList.empty();
    // With an explanation, the next picture waits for its continue button; without one, it follows
    // after NextPictureDelay.
    if (target.HasExplanation) {
        Engine::Handle<ClickImageLevelView> self(this);
        A::Popup()
            ->WithTitle(Sprout::Localization::GetString(GameTextKeys::Key(_data->ImageExplanationTemplate, _currentGameIndex, t)))
            .WithContinueButton([self, last] {
                // Dismissed before the handle is tested, so the explanation closes even when the
                // screen is gone.
                A::Popup()->Dismiss();
                if (self && last)
                    self->CreateGame(self->_currentGameIndex + 1);
            })
            .Request();
    } else if (last) {
        // The last marker shows a moment before the next picture takes its place.
        Invoke([this] { CreateGame(_currentGameIndex + 1); }, NextPictureDelay);
    }
    return true;
}

} // namespace Sprout::Levels::ClickImageLevelSpace
