#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/AppType.h"
#include "engine/Core/Component.h"

namespace Engine {
class AssetLoad;
class AssetReference;
class ContentPackages;
}

namespace Sprout {

class PopupEventChannel;
class PopupRequestor;

// Brings the content that is not delivered with the application: pictures and sounds of the
// content packages, loaded when they are first needed (with the loading spinner over the wait),
// the bulk download of every package and video of the edition (with figures for the loading
// screen), and the videos, fetched one by one into a cache in the data folder.
class RemoteAssetsController : public Engine::Component {
public:
    // Stored settings: where the content packages are ("<address>/<label>/catalogue.json") and
    // the video server (its videos are under "/sproutweb/video/").
    static constexpr const char* ContentServerKey = "content_server_address";
    static constexpr const char* VideoServerKey = "video_server_address";
    static constexpr const char* DefaultContentServer = "http://127.0.0.1:8080/packages";
    static constexpr const char* DefaultVideoServer = "http://127.0.0.1:8080";

    // Set by the template:
    // The edition whose packages and videos the bulk download fetches.
    AppType _appType = AppType::School;
    // Where the loading spinner is asked for while an asset is on its way.
    PopupEventChannel* _popupEventChannel = nullptr;

    // The controller of the running scene, set when it is created.
    static inline RemoteAssetsController* instance = nullptr;
    // The bulk download's progress through its items, 0 to 1, and the bytes it received.
    static inline float PercentCompleted = 0;
    static inline std::uint64_t DownloadedBytes = 0;
    // Items of the bulk download that could not be had; each is logged.
    static inline int FailedItems = 0;
    // The remote video folder, ending with a slash.
    static inline std::string baseUrl;

    // When false, the bulk download starts as soon as the controller is created.
    bool SkipInitialDownload = false;

    // Hands the referenced picture (Engine::Sprite) or sound (Engine::AudioClip) to onCompleted,
    // or null when the reference is not valid, the load failed or the asset is of another kind.
    template <class T>
    static void GetAsset(const Engine::AssetReference& reference, std::function<void(std::shared_ptr<T>)> onCompleted);
    // Hands the local path of the video (its name without ".mp4") to onCompleted: at once when it
    // is cached, after its download otherwise, or the empty text when it cannot be had.
    static void GetVideo(const std::string& videoName, std::function<void(const std::string&)> onCompleted);
    // Starts the bulk download of the edition's packages and videos; what is cached and intact
    // is not fetched again. Asked while one runs, it lets that one go on.
    void LoadAllAssets();

    RemoteAssetsController();
    ~RemoteAssetsController() override;

    // The edition's content package labels and video file names, in download order.
    static std::vector<std::string> Labels(AppType appType);
    static std::vector<std::string> Videos(AppType appType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using LoadDone = std::function<void(const Engine::AssetLoad*)>;

    void Load(const Engine::AssetReference& reference, LoadDone onCompleted);
    Engine::Routine LoadEssentialAssetsWithTag(std::vector<std::string> labels, std::vector<std::string> videos);
    Engine::Routine DownloadPackage(std::string label);
    Engine::Routine DownloadVideo(std::string fileName);
    void FinishItem(std::size_t& finished, std::size_t total);

    // The loading spinner covers asset waits: one spinner for all waits at once, never over (nor
    // in place of) a popup someone else shows, and dismissed only while it is still on show.
    void BeginWait();
    void EndWait();
    void OnPopupRequested(const std::shared_ptr<PopupRequestor>& popup);
    void OnPopupDismissed();

    std::unique_ptr<Engine::ContentPackages> _packages;
    int _waits = 0;
    bool _showingSpinner = false;
    bool _otherPopupOnShow = false;
    bool _raisingOwnRequest = false;
    bool _bulkDownloadRunning = false;
};

} // namespace Sprout
