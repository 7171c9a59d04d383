#pragma once

#include "app/Events/Scripts/LoadingManagementEventArgs.h"
#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Engine {
class Image;
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {

class LoadingManagementEventChannel;
class RemoteAssetsController;
class SproutButton;

// The full-screen loading screen shown at start-up over everything: a title, a progress bar and
// its text. It runs a simulated progress of the asked duration or the real progress of the
// content download, and on the first launch asks whether the content is to be downloaded now.
// The content counts as downloaded only once a download succeeded: a failed one shows what
// happened with a retry, and the question comes back at the next launch.
class LoadingController : public Engine::Component {
public:
    // Stored settings, integers, 0 when absent.
    static constexpr const char* SkippedInitialDownloadKey = "skipped_initial_download";
    static constexpr const char* AlreadyDownloadAppDataKey = "already_download_app_data";

    // Set by the template:
    LoadingManagementEventChannel* _loadingManagementEventChannel = nullptr;
    RemoteAssetsController* _remoteAssetsController = nullptr;
    // Starts with its authored value; true once the first-launch choice is made or found stored.
    bool programInitialDownload = false;
    Engine::SceneObject* _canvas = nullptr;
    Engine::Label* _title = nullptr;
    Engine::Image* _loadingFilling = nullptr;
    Engine::Label* _loadingText = nullptr;
    Engine::SceneObject* _programDownloadPopupObj = nullptr;
    Engine::Label* _programDownloadPopupTitle = nullptr;
    Engine::Label* _programDownloadPopupDescr = nullptr;
    SproutButton* _programDownloadPopupValidateBtn = nullptr;
    SproutButton* _programDownloadPopupCancelBtn = nullptr;
    // The panel that says a download failed, with its retry and later buttons.
    Engine::SceneObject* _downloadFailedPopupObj = nullptr;
    Engine::Label* _downloadFailedPopupTitle = nullptr;
    Engine::Label* _downloadFailedPopupDescr = nullptr;
    SproutButton* _downloadFailedPopupRetryBtn = nullptr;
    SproutButton* _downloadFailedPopupLaterBtn = nullptr;

    // The template: the screen under parent, named "LoadingController", hidden until asked for.
    static LoadingController* Build(Engine::Scene& scene, Engine::SceneObject* parent,
                                    LoadingManagementEventChannel& channel, RemoteAssetsController* remoteAssets);

    // Subscribes before the game manager asks for the screen.
    int ExecutionOrder() const override { return -1; }

    // Starts the content download with its progress; with showLoadingView the screen shows first.
    void OnDynamicLoadRequested(bool showLoadingView);

    // The shared progress of the simulated runs, 0 to 1 and slightly above.
    float SimulatedProgress() const { return _simulatedProgress; }
    bool IsShown() const;

protected:
    void Awake() override;

private:
    void OnLoadRequested(const LoadingManagementEventArgs& args);
    void OnDismissRequested();
    void OnValidate();
    void OnCancel();
    void BeginSimulatedRun();
    Engine::Routine SimulatedRun();
    Engine::Routine DownloadRun();
    void ShowCanvas();
    // Hides the screen, unless it is telling of a failed download.
    void HideCanvas();
    void ShowDownloadFailure();

    LoadingManagementEventArgs _loadingManagementEventArgs;
    float _simulatedProgress = 0;
};

} // namespace Sprout
