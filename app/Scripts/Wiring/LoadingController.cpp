/*
 * Builds the loading screen in code and drives it from the events of the loading channel. Build
 * makes the widgets hidden and hands them to the controller; Awake then connects the channel and
 * the buttons. A load request shows the screen and either starts a simulated run or asks the
 * download question, whose answer leads to a simulated run or to the real download. Both runs are
 * routines that write the same bar and text once a frame and finish through HideCanvas. A failed
 * download raises a panel that keeps the screen up until the user answers it.
 */
#include "app/Scripts/Wiring/LoadingController.h"

#include <cstdint>
#include <string>

#include "app/Events/Scripts/LoadingManagementEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout {

namespace {

// Half of BarHeight, 20, is also the corner radius of the track and of its filling, so both ends
// of the bar are fully round.
constexpr float BarWidth = 720;
constexpr float BarHeight = 40;
constexpr float PanelWidth = 900;
constexpr float PanelHeight = 660;

// Hands the object back so that creating and placing it fit in one expression.
Engine::SceneObject* Place(Engine::SceneObject* object, Engine::Vector2 size, Engine::Vector2 position)
{
    object->Rect().SetSizeDelta(size);
    object->Rect().SetAnchoredPosition(position);
    return object;
}

// Serves the labels of the screen itself as well as those of the panels: x stays 0, so a label is
// centred on whatever object it is given.
Engine::Label* PanelText(Engine::Scene& scene, Engine::SceneObject* panel, const char* name, const TextStyle& style,
                         Engine::Vector2 size, float y)
{
    Engine::SceneObject* object = Place(scene.CreateObject(name, panel), size, {0, y});
    return WidgetTemplates::AddText(*object, style);
}

// A white card with a title, a description and two buttons side by side, hidden.
struct Panel {
    Engine::SceneObject* object;
    Engine::Label* title;
    Engine::Label* description;
    SproutButton* first;
    SproutButton* second;
};

// The buttons are made without a label and the texts stay unset: OnLoadRequested and
// ShowDownloadFailure look the strings up each time they show a panel.
Panel MakePanel(Engine::Scene& scene, Engine::SceneObject* screen, const char* name)
{
    Engine::SceneObject* object = Place(scene.CreateObject(name, screen), {PanelWidth, PanelHeight}, {0, -560});
    auto* card = object->AddComponent<Engine::Image>();
    card->SetColor(UIStyle::Surface());
    card->SetCornerRadius(UIStyle::PanelRadius);
    const float inner = PanelWidth - 2 * UIStyle::PanelPadding;
    Panel panel{object, nullptr, nullptr, nullptr, nullptr};
    panel.title = PanelText(scene, object, "Title",
                            {.size = UIStyle::PopupTitleSize, .bold = true, .alignment = Engine::Alignment::MiddleCenter},
                            {inner, 150}, 210);
    // Title and description meet without overlap: the title, 150 high at 210, reaches down to 135,
    // and the description, 250 high at 10, reaches up to 135. Changing one height or position
    // means moving the other.
    panel.description = PanelText(scene, object, "Description",
                                  {.size = UIStyle::BodySize, .fitDownTo = UIStyle::CaptionSize,
                                   .alignment = Engine::Alignment::MiddleCenter},
                                  {inner, 250}, 10);
    // Two buttons and one gap fill the inner width. With an inner width of 820 and a spacing of
    // 20, each button is 400 wide and sits 210 from the middle, so they span 10 to 410 on either
    // side.
    const float buttonWidth = (inner - UIStyle::BlockSpacing) / 2;
    const float buttonX = (buttonWidth + UIStyle::BlockSpacing) / 2;
    panel.first = WidgetTemplates::Button(scene, object, "");
    panel.second = WidgetTemplates::Button(scene, object, "", WidgetTemplates::ButtonStyle::Secondary);
    // The first button, the one that accepts, takes the right side and the second the left.
    Place(&panel.first->Object(), {buttonWidth, UIStyle::ButtonHeight}, {buttonX, -220});
    Place(&panel.second->Object(), {buttonWidth, UIStyle::ButtonHeight}, {-buttonX, -220});
    object->SetActive(false);
    return panel;
}

} // namespace

LoadingController* LoadingController::Build(Engine::Scene& scene, Engine::SceneObject* parent,
                                            LoadingManagementEventChannel& channel, RemoteAssetsController* remoteAssets)
{
    // PersistentScene calls this while it holds a scope of its own on the same scene, so the two
    // scopes nest.
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* root = scene.CreateObject("LoadingController", parent);
    root->Rect().Stretch();

    // The screen catches every touch and key: nothing under it can be reached while it shows.
    Engine::SceneObject* screen = scene.CreateObject("LoadingScreen", root);
    screen->Rect().Stretch();
    screen->AddComponent<Engine::Image>()->SetColor(UIStyle::Background());
    screen->AddComponent<Engine::FocusScope>();

    Engine::SceneObject* logo = Place(scene.CreateObject("Logo", screen), {360, 360}, {0, 480});
    auto* logoImage = logo->AddComponent<Engine::Image>();
    logoImage->SetSprite(Engine::Sprite::Load("Pictures/Loading/Sprout.svg"));
    logoImage->SetRaycastTarget(false);
    Engine::Label* title = PanelText(scene, screen, "Title",
                                     {.size = 96, .fitDownTo = UIStyle::ScreenTitleSize, .bold = true,
                                      .color = UIStyle::Primary(), .alignment = Engine::Alignment::MiddleCenter},
                                     {BarWidth + 180, 160}, 200);

    Engine::SceneObject* bar = Place(scene.CreateObject("LoadingBar", screen), {BarWidth, BarHeight}, {0, 20});
    auto* track = bar->AddComponent<Engine::Image>();
    track->SetColor(Engine::Color::FromHex("#E6DFD0"));
    track->SetCornerRadius(BarHeight / 2);
    track->SetRaycastTarget(false);
    Engine::SceneObject* fillObject = scene.CreateObject("LoadingFilling", bar);
    // The filling covers the whole track at all times; the runs change only its fill amount, never
    // its size.
    fillObject->Rect().Stretch();
    auto* fill = fillObject->AddComponent<Engine::Image>();
    fill->SetColor(UIStyle::Primary());
    fill->SetCornerRadius(BarHeight / 2);
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    Engine::Label* text = PanelText(scene, screen, "LoadingText",
                                    {.size = UIStyle::BodySize, .bold = true, .color = UIStyle::SecondaryText(),
                                     .alignment = Engine::Alignment::MiddleCenter},
                                    {BarWidth, 70}, -55);

    const Panel question = MakePanel(scene, screen, "ProgramDownloadPopup");
    const Panel failure = MakePanel(scene, screen, "DownloadFailedPopup");
    screen->SetActive(false);

    // The controller sits on the root and not on the screen. Showing and hiding switch only the
    // screen, so the object that listens and runs the routines stays active.
    auto* controller = root->AddComponent<LoadingController>();
    controller->_loadingManagementEventChannel = &channel;
    controller->_remoteAssetsController = remoteAssets;
    controller->_canvas = screen;
    controller->_title = title;
    controller->_loadingFilling = fill;
    controller->_loadingText = text;
    controller->_programDownloadPopupObj = question.object;
    controller->_programDownloadPopupTitle = question.title;
    controller->_programDownloadPopupDescr = question.description;
    controller->_programDownloadPopupValidateBtn = question.first;
    controller->_programDownloadPopupCancelBtn = question.second;
    controller->_downloadFailedPopupObj = failure.object;
    controller->_downloadFailedPopupTitle = failure.title;
    controller->_downloadFailedPopupDescr = failure.description;
    controller->_downloadFailedPopupRetryBtn = failure.first;
    controller->_downloadFailedPopupLaterBtn = failure.second;
    return controller;
}

void LoadingController::Awake()
{
    // Without these parts nothing is subscribed, and the channel's requests pass without effect.
    // The failure panel and the assets controller are not required here; they are checked where
    // they are used.
    if (Engine::Guard::Refuses(!_loadingManagementEventChannel || !_canvas || !_loadingFilling || !_loadingText ||
                                   !_title || !_programDownloadPopupObj,
                               *this, "the loading screen is not wired"))
        return;
    Listen(_loadingManagementEventChannel->OnLoadRequested,
           [this](const LoadingManagementEventArgs& args) { OnLoadRequested(args); });
    Listen(_loadingManagementEventChannel->OnDismissRequested, [this] { OnDismissRequested(); });
    // This request can come while the screen is hidden, hence true: the screen has to show before
    // the progress does.
    Listen(_loadingManagementEventChannel->OnDownloadRequested, [this] { OnDynamicLoadRequested(true); });
    // Once, here: a second load request must not answer one tap twice.
    if (_programDownloadPopupValidateBtn)
        _programDownloadPopupValidateBtn->AddListener([this] { OnValidate(); });
    if (_programDownloadPopupCancelBtn)
        _programDownloadPopupCancelBtn->AddListener([this] { OnCancel(); });
    if (_downloadFailedPopupRetryBtn)
        _downloadFailedPopupRetryBtn->AddListener([this] {
            _downloadFailedPopupObj->SetActive(false);
            OnDynamicLoadRequested(true);
        });
    if (_downloadFailedPopupLaterBtn)
        _downloadFailedPopupLaterBtn->AddListener([this] {
            // The panel has to go first, because HideCanvas leaves the screen up while the panel
            // is active.
            _downloadFailedPopupObj->SetActive(false);
            HideCanvas();
        });
}

bool LoadingController::IsShown() const { return _canvas && _canvas->ActiveSelf(); }

void LoadingController::OnLoadRequested(const LoadingManagementEventArgs& args)
{
    _programDownloadPopupTitle->SetText(Localization::GetString("program_download_popup_title"));
    _programDownloadPopupDescr->SetText(Localization::GetString("program_download_popup_description"));
    _programDownloadPopupValidateBtn->SetText(Localization::GetString("yes"));
    _programDownloadPopupCancelBtn->SetText(Localization::GetString("no"));

    // Kept beyond this call because SimulatedRun reads the duration from it on every frame, also
    // in a run that a later dismiss request starts.
    _loadingManagementEventArgs = args;
    _title->SetText(args.Title);
    _loadingFilling->SetFillAmount(0);
    _loadingText->SetText("0%");

    // Either stored 1 is enough to leave the question out: the user declined once, or a download
    // has brought everything.
    const bool skipped = Engine::Settings::GetInt(SkippedInitialDownloadKey) == 1;
    const bool downloaded = Engine::Settings::GetInt(AlreadyDownloadAppDataKey) == 1;
    ShowCanvas();
    if (skipped || downloaded) {
        BeginSimulatedRun();
        programInitialDownload = true;
        _programDownloadPopupObj->SetActive(false);
        return;
    }
    _programDownloadPopupObj->SetActive(true);
    // With the flag still false the bar waits at 0% behind the question until a button is pressed.
    if (programInitialDownload)
        BeginSimulatedRun();
}

// Does not hide the screen at once: a fresh run fills the bar from 0, with the duration of the
// last load request, and hides the screen at its end.
void LoadingController::OnDismissRequested() { BeginSimulatedRun(); }

void LoadingController::OnValidate()
{
    // False because the question stands on the loading screen, which is therefore already showing.
    OnDynamicLoadRequested(false);
    _programDownloadPopupObj->SetActive(false);
}

void LoadingController::OnCancel()
{
    // Stored so that later load requests go straight to the simulated run. Declining does not rule
    // out the download, which the channel's download request can still start.
    Engine::Settings::SetInt(SkippedInitialDownloadKey, 1);
    BeginSimulatedRun();
    programInitialDownload = true;
    _programDownloadPopupObj->SetActive(false);
}

void LoadingController::OnDynamicLoadRequested(bool showLoadingView)
{
    if (showLoadingView)
        ShowCanvas();
    if (Engine::Guard::Refuses(!_remoteAssetsController, *this, "no remote assets controller, nothing to download"))
        return;
    // The load is started before the routine, which has no other link to it than the static
    // counters of RemoteAssetsController that it polls.
    _remoteAssetsController->LoadAllAssets();
    StartRoutine(DownloadRun());
}

void LoadingController::BeginSimulatedRun() { StartRoutine(SimulatedRun()); }

Engine::Routine LoadingController::SimulatedRun()
{
    // Every run restarts the shared progress and adds its own step each frame, so a later run
    // fills the bar again, faster while an earlier one still goes.
    _simulatedProgress = 0;
    for (;;) {
        // Tested before the next step is added, so the full bar stays for one frame before the
        // screen hides. With a duration of 2 seconds and frames of 0.5 the text goes 25%, 50%,
        // 75%, 100%, and the fifth pass hides the screen.
        if (_simulatedProgress >= 1) {
            HideCanvas();
            co_return;
        }
        const float duration = _loadingManagementEventArgs.SimulatedProgressDuration;
        const float frame = Engine::Time::DeltaTime();
        // A duration of zero or less would break the division; the frame time is then added as it
        // is, which makes the run last about one second.
        _simulatedProgress += duration > 0 ? frame / duration : frame;
        _loadingFilling->SetFillAmount(_simulatedProgress);
        _loadingText->SetText(std::to_string(static_cast<int>(_simulatedProgress * 100)) + "%");
        co_await Engine::NextFrame{};
    }
}

Engine::Routine LoadingController::DownloadRun()
{
    float total = 0;
    for (;;) {
        // Total starts at 0, so the counters are read and drawn at least once before the end is
        // judged.
        if (total >= 1) {
            if (RemoteAssetsController::FailedItems > 0) {
                ShowDownloadFailure();
                co_return;
            }
            // Only a download that brought everything counts: a failed one asks again next time.
            Engine::Settings::SetInt(AlreadyDownloadAppDataKey, 1);
            HideCanvas();
            co_return;
        }
        // Despite its name this is a fraction: 1 means complete, and it goes to the bar unscaled.
        total = RemoteAssetsController::PercentCompleted;
        _loadingFilling->SetFillAmount(total);
        if (total > 0) {
            // The cast drops the fraction: 5.5 times 1048576 bytes shows as [5 MB].
            const auto mebibytes = static_cast<std::int64_t>(RemoteAssetsController::DownloadedBytes / 1048576);
            _loadingText->SetText(Engine::Text::Format("[{0} MB]", {mebibytes}));
        }
        co_await Engine::NextFrame{};
    }
}

void LoadingController::ShowDownloadFailure()
{
    Engine::Log::Warning("The content download ended with " + std::to_string(RemoteAssetsController::FailedItems) +
                         " items missing; it is offered again");
    // A failed item counts as done for the bar, which is full by now: the bar and its megabytes
    // would say that everything came.
    _loadingFilling->SetFillAmount(0);
    _loadingText->SetText("");
    if (_downloadFailedPopupObj) {
        _downloadFailedPopupTitle->SetText(Localization::GetString("program_download_failed_title"));
        _downloadFailedPopupDescr->SetText(Localization::GetString("program_download_failed"));
        _downloadFailedPopupRetryBtn->SetText(Localization::GetString("retry"));
        _downloadFailedPopupLaterBtn->SetText(Localization::GetString("later"));
        // From here on HideCanvas does nothing, so a simulated run that ends meanwhile cannot take
        // the message away.
        _downloadFailedPopupObj->SetActive(true);
    }
    // The screen may have been hidden while the download went on, for example by a simulated run
    // that reached its end.
    ShowCanvas();
}

void LoadingController::ShowCanvas() { _canvas->SetActive(true); }

void LoadingController::HideCanvas()
{
    // Every run ends here without knowing of the others, so the check for the failure panel is
    // made in this one place.
    if (_downloadFailedPopupObj && _downloadFailedPopupObj->ActiveSelf())
        return;
    _canvas->SetActive(false);
}

} // namespace Sprout
