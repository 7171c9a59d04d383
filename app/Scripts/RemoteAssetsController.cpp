/*
 * Supplies pictures, sounds and videos on request and fetches the whole content set in the
 * background. Single assets go through the content packages, with a loading spinner raised while
 * any such load is pending; videos are files in the data folder, downloaded when absent. The bulk
 * download handles one item at a time, packages before videos, and updates the public progress
 * figures as it goes. Static entry points use the current instance, so Awake must have run before
 * anything uncached can be fetched.
 */
#include "app/Scripts/RemoteAssetsController.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <type_traits>

#include "app/Events/Scripts/PopupEventChannel.h"
#include "engine/Assets/AssetLoad.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/ContentPackages.h"
#include "engine/Assets/PackageCatalogue.h"
#include "engine/Assets/PackageDownload.h"
#include "engine/Assets/PackageLocation.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioClip.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

namespace {

// A server address from the settings, without the slashes that end it.
std::string ServerAddress(const char* key, const char* fallback)
{
    // Callers append paths that begin with a slash, so removing the final ones avoids a doubled
    // slash. A value made only of slashes becomes empty.
    std::string address = Engine::Settings::GetString(key, fallback);
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

// "<prefix>01<suffix>.mp4" to "<prefix><count><suffix>.mp4", two digits each.
void AddRun(std::vector<std::string>& names, const std::string& prefix, int count, const std::string& suffix = {})
{
    // With prefix "SCI_T4_M1_YN_", count 6 and suffix "_fr", the first name is
    // "SCI_T4_M1_YN_01_fr.mp4" and the last "SCI_T4_M1_YN_06_fr.mp4". From 10 on no zero is added,
    // so a count above 99 would give three digits.
    for (int i = 1; i <= count; ++i)
        names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i) + suffix + ".mp4");
}

// A cached video is there only once it arrived whole: downloads take the name at their end.
std::string CachedVideoPath(const std::string& fileName) { return Engine::DataFolder::Path() + "/" + fileName; }

// An MP4 file opens with its file-type box: its size, then "ftyp". A page of a captive portal or
// an error answer saved under a video's name does not.
bool IsVideoFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char header[8] = {};
    // A file that is missing or shorter than 8 bytes fails the read and counts as no video. The
    // explicit length 4 matters because the header has no terminating zero.
    return file.read(header, sizeof header) && std::string(header + 4, 4) == "ftyp";
}

// A cached video that is not one (left by an older version, or damaged) is removed, to be fetched again.
bool IsCached(const std::string& path)
{
    // The error-code overloads keep a file system failure from throwing; an unreadable path is
    // simply reported as not cached.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    if (IsVideoFile(path))
        return true;
    Engine::Log::Warning("The cached video " + path + " is not a video: it is fetched again");
    std::filesystem::remove(path, error);
    return false;
}

// Downloads a video beside its place in the cache and moves it there only once it is known to be
// one; done gets the reason it failed, or the empty text.
std::shared_ptr<Engine::HttpRequest> FetchVideo(const std::string& url, const std::string& path,
                                                std::function<void(const std::string&)> done)
{
    // For "a.mp4" the bytes arrive in "a.mp4.download", in the same folder, so the final step is a
    // rename within one directory.
    const std::string arriving = path + ".download";
    return Engine::HttpRequest::Download(url, arriving, [arriving, path, done = std::move(done)](const Engine::HttpRequest& request) {
        // Each way through this callback calls done exactly once, which matters because
        // DownloadVideo waits for that call before it moves on.
        if (!request.Succeeded())
            return done(request.Error());
        std::error_code error;
        if (!IsVideoFile(arriving)) {
            std::filesystem::remove(arriving, error);
            return done("the answer is not a video");
        }
        std::filesystem::rename(arriving, path, error);
        if (error) {
            std::filesystem::remove(arriving, error);
            return done("it cannot be put in the cache");
        }
        done({});
    });
}

// A video name becomes a file name in the data folder and a part of an address: it must stay there.
bool IsSafeVideoName(const std::string& name) { return Engine::PackageCatalogue::IsSafeName(name); }

// Used for the log line in Load; a load that holds neither a picture nor a sound gives an empty
// name.
std::string AssetName(const Engine::AssetLoad& load)
{
    if (load.GetSprite())
        return load.GetSprite()->Name();
    if (load.GetClip())
        return load.GetClip()->Name();
    return {};
}

} // namespace

RemoteAssetsController::RemoteAssetsController() = default;
RemoteAssetsController::~RemoteAssetsController() = default;

// The order here is the download order. A type without a case gets an empty list, which
// LoadAllAssets accepts.
std::vector<std::string> RemoteAssetsController::Labels(AppType appType)
{
    switch (appType) {
    case AppType::School:
        return {"meditations_fr", "meditations_en", "programme01", "programme01_fr", "programme02",
                "programme02_fr", "programme03", "programme03_fr", "programme04", "programme04_fr",
                "programme05", "programme05_fr", "programme_DI"};
    case AppType::Teen:
        return {"TeenProgramEmotion", "TeenProgramVivreEnsemble", "TeenProgramPerseverance",
                "TeenProgramPenseeCritique", "TeenProgramGrowthMindset"};
    }
    return {};
}

// These names already end in ".mp4", unlike the name GetVideo takes. The School case adds up to 83
// videos, which with its 13 packages makes 96 items; the Teen case gives 37 videos and 5 packages,
// so 42.
std::vector<std::string> RemoteAssetsController::Videos(AppType appType)
{
    std::vector<std::string> names;
    switch (appType) {
    case AppType::School:
        AddRun(names, "CTH_T3_M2_Identification_", 8);
        AddRun(names, "EMO_T1_M2_Identification_", 12, "_fr");
        AddRun(names, "EMO_T4_M2_Identification_", 8);
        AddRun(names, "LTH_T2_M3_Identification_", 12, "_fr");
        AddRun(names, "LTH_T4_M1_Identification_", 8, "_fr");
        names.push_back("PDI_Intro.mp4");
        AddRun(names, "PDI_T1_M2_Identification_", 12);
        AddRun(names, "PDI_T3_M3_Identification_", 12);
        AddRun(names, "SCF_T2_M1_Identification_", 4, "_fr");
        AddRun(names, "SCI_T4_M1_YN_", 6, "_fr");
        break;
    case AppType::Teen:
        names.push_back("TEM_Intro.mp4");
        AddRun(names, "TEM_T3_M2_Identification_", 8);
        names.push_back("TPC_Intro.mp4");
        names.push_back("TPR_Intro.mp4");
        names.push_back("TVE_Intro.mp4");
        AddRun(names, "TVE_T2_M1_Identification_", 8);
        names.push_back("TGM_Intro.mp4");
        AddRun(names, "TGM_T2_M2_Identification_", 8);
        AddRun(names, "TGM_T4_M2_VideoMCQ_", 8);
        break;
    }
    return names;
}

void RemoteAssetsController::Awake()
{
    instance = this;
    DownloadedBytes = 0;
    // The packages and the video address must be ready before LoadAllAssets is called below, since
    // its routine uses both.
    _packages = std::make_unique<Engine::ContentPackages>(ServerAddress(ContentServerKey, DefaultContentServer));
    baseUrl = ServerAddress(VideoServerKey, DefaultVideoServer) + "/sproutweb/video/";
    if (_popupEventChannel) {
        Listen(_popupEventChannel->OnPopupRequested, [this](const std::shared_ptr<PopupRequestor>& popup) { OnPopupRequested(popup); });
        Listen(_popupEventChannel->OnDismissRequested, [this] { OnPopupDismissed(); });
    } else {
        Engine::Log::Warning("RemoteAssetsController has no popup channel: asset waits show no spinner");
    }
    if (!SkipInitialDownload)
        LoadAllAssets();
}

void RemoteAssetsController::OnDestroy()
{
    // When another controller has already woken and taken over, destroying this one must leave
    // that pointer alone.
    if (instance == this)
        instance = nullptr;
}

// The callback always receives null for an invalid reference, a missing controller or a failed
// load. It may run before GetAsset returns, so callers must have their state ready beforehand.
template <class T>
void RemoteAssetsController::GetAsset(const Engine::AssetReference& reference, std::function<void(std::shared_ptr<T>)> onCompleted)
{
    static_assert(std::is_same_v<T, Engine::Sprite> || std::is_same_v<T, Engine::AudioClip>, "a picture or a sound");
    // Adapts the typed callback to the untyped one Load expects: a null load becomes a null asset,
    // and the type T picks which getter is read.
    auto answer = [onCompleted = std::move(onCompleted)](const Engine::AssetLoad* load) {
        std::shared_ptr<T> asset;
        if (load) {
            if constexpr (std::is_same_v<T, Engine::Sprite>)
                asset = load->GetSprite();
            else
                asset = load->GetClip();
        }
        if (onCompleted)
            onCompleted(std::move(asset));
    };
    if (!reference.IsValid()) {
        Engine::Log::Warning("Asset reference \"" + reference.Key() + "\" is not valid: nothing to load");
        answer(nullptr);
        return;
    }
    if (!instance) {
        Engine::Log::Error("No RemoteAssetsController to load " + reference.Key());
        answer(nullptr);
        return;
    }
    instance->Load(reference, std::move(answer));
}

// The template body is visible only in this source file, so other files link against these two
// instantiations. Supporting another type needs one more here, besides a wider assertion and
// another branch in the adapter.
template void RemoteAssetsController::GetAsset<Engine::Sprite>(const Engine::AssetReference&,
                                                               std::function<void(std::shared_ptr<Engine::Sprite>)>);
template void RemoteAssetsController::GetAsset<Engine::AudioClip>(const Engine::AssetReference&,
                                                                  std::function<void(std::shared_ptr<Engine::AudioClip>)>);

void RemoteAssetsController::Load(const Engine::AssetReference& reference, LoadDone onCompleted)
{
    // The packages keep a load that succeeded and hand the same one to everyone who asks while it runs.
    const std::shared_ptr<Engine::AssetLoad> load = _packages->Load(reference);
    Engine::Log::Info("asset ref : " + reference.Key() + " - asset : " + AssetName(*load));
    // A finished load is answered at once without touching the wait count, so no spinner flashes
    // for an asset already at hand.
    if (load->IsDone()) {
        onCompleted(load->Succeeded() ? load.get() : nullptr);
        return;
    }
    BeginWait();
    const Engine::Handle<RemoteAssetsController> self(this);
    load->Then([self, load, onCompleted = std::move(onCompleted)] {
        // Gone with its scene: nobody is left to hand the asset to.
        if (!self)
            return;
        // The wait ends before the callback runs, because the callback may open a popup or start
        // another load and should find the count already lowered.
        self->EndWait();
        onCompleted(load->Succeeded() ? load.get() : nullptr);
    });
}

// Takes the name without its extension and answers with a local path, or with empty text on
// failure. A cached video is answered immediately and needs no controller. If the controller is
// destroyed during the download, the callback is never called.
void RemoteAssetsController::GetVideo(const std::string& videoName, std::function<void(const std::string&)> onCompleted)
{
    auto answer = [onCompleted = std::move(onCompleted)](const std::string& path) {
        if (onCompleted)
            onCompleted(path);
    };
    const std::string fileName = videoName + ".mp4";
    // Checked before the name is joined to a path or an address, and checked again with the
    // extension because that is the form actually used.
    if (!IsSafeVideoName(videoName) || !IsSafeVideoName(fileName)) {
        Engine::Log::Error("Video name \"" + videoName + "\" refused: it would leave the video folder");
        answer({});
        return;
    }
    const std::string path = CachedVideoPath(fileName);
    if (IsCached(path)) {
        answer(path);
        return;
    }
    if (!instance) {
        Engine::Log::Error("No RemoteAssetsController to fetch video " + videoName);
        answer({});
        return;
    }
    const std::string address = baseUrl + fileName;
    Engine::Log::Info("remote url : " + address);
    // The handle lets the callback notice that the controller is gone, where a raw pointer would
    // dangle.
    const Engine::Handle<RemoteAssetsController> self(instance);
    FetchVideo(address, path, [self, videoName, path, answer = std::move(answer)](const std::string& error) {
        if (!self)
            return;
        if (!error.empty()) {
            Engine::Log::Warning("Video " + videoName + " could not be downloaded: " + error);
            answer({});
            return;
        }
        answer(path);
    });
}

void RemoteAssetsController::LoadAllAssets()
{
    // Asked again while it runs: the running download goes on, and its figures with it.
    if (_bulkDownloadRunning) {
        Engine::Log::Info("The content download is already under way");
        return;
    }
    PercentCompleted = 0;
    DownloadedBytes = 0;
    FailedItems = 0;
    std::vector<std::string> labels = Labels(_appType);
    std::vector<std::string> videos = Videos(_appType);
    // Nothing to fetch counts as complete, so anyone watching PercentCompleted sees 1 without a
    // routine being started.
    if (labels.empty() && videos.empty()) {
        PercentCompleted = 1;
        return;
    }
    // Raised before the routine starts, so a second call is turned away until the routine lowers
    // it at its end.
    _bulkDownloadRunning = true;
    StartRoutine(LoadEssentialAssetsWithTag(std::move(labels), std::move(videos)));
}

// The lists are taken by value because the routine outlives the call that starts it and must own
// them across its suspensions. Failed items also count as finished, so progress reaches 1 even
// when some could not be had. In the School set, progress stands at 13/96, about 0.14, once the
// packages are done.
Engine::Routine RemoteAssetsController::LoadEssentialAssetsWithTag(std::vector<std::string> labels, std::vector<std::string> videos)
{
    const std::size_t total = labels.size() + videos.size();
    std::size_t finished = 0;
    for (const std::string& label : labels) {
        co_await DownloadPackage(label);
        FinishItem(finished, total);
    }
    for (const std::string& video : videos) {
        co_await DownloadVideo(video);
        FinishItem(finished, total);
    }
    PercentCompleted = 1;
    _bulkDownloadRunning = false;
    if (FailedItems > 0)
        Engine::Log::Warning("Content download ended: " + std::to_string(FailedItems) + " of " + std::to_string(total) +
                             " items could not be had");
    else
        Engine::Log::Info("Content download ended: every item is at hand");
}

// Polls once per frame, first for the package's location and then for its download. A failure is
// counted and logged but not passed on, so the bulk routine continues with the next item.
Engine::Routine RemoteAssetsController::DownloadPackage(std::string label)
{
    const std::shared_ptr<Engine::PackageLocation> location = _packages->Locate(label);
    while (!location->IsDone())
        co_await Engine::NextFrame{};
    if (!location->Succeeded()) {
        ++FailedItems;
        Engine::Log::Warning("Content package " + label + " could not be located: " + location->Error());
        co_return;
    }
    // A package already cached ends here and adds nothing to DownloadedBytes.
    if (location->IsCached())
        co_return;
    const std::shared_ptr<Engine::PackageDownload> download = _packages->Download(*location);
    std::uint64_t previous = 0;
    for (;;) {
        // Replaces this item's previous share of the total with its current one. With a total of
        // 1000, of which 300 came from this package, a new reading of 500 gives 1000 - 300 + 500 =
        // 1200. The update precedes the completion test so that the last bytes are counted too.
        DownloadedBytes = DownloadedBytes - previous + download->DownloadedBytes();
        previous = download->DownloadedBytes();
        if (download->IsDone())
            break;
        co_await Engine::NextFrame{};
    }
    if (!download->Succeeded()) {
        ++FailedItems;
        Engine::Log::Warning("Content package " + label + " could not be downloaded: " + download->Error());
    }
}

Engine::Routine RemoteAssetsController::DownloadVideo(std::string fileName)
{
    if (!IsSafeVideoName(fileName)) {
        ++FailedItems;
        Engine::Log::Error("Video name \"" + fileName + "\" refused: it would leave the video folder");
        co_return;
    }
    const std::string path = CachedVideoPath(fileName);
    if (IsCached(path))
        co_return;
    // No value means the fetch is still running, empty text means success, and other text is the
    // reason for failure. The state is shared because the request's callback may still run after
    // this routine's frame has been destroyed.
    auto verdict = std::make_shared<std::optional<std::string>>();
    const std::shared_ptr<Engine::HttpRequest> request =
        FetchVideo(baseUrl + fileName, path, [verdict](const std::string& error) { *verdict = error; });
    std::uint64_t previous = 0;
    for (;;) {
        DownloadedBytes = DownloadedBytes - previous + request->BytesReceived();
        previous = request->BytesReceived();
        // Waits for the verdict and not merely for the last byte, because the content check and
        // the rename happen in the callback that sets it.
        if (verdict->has_value())
            break;
        co_await Engine::NextFrame{};
    }
    if (!verdict->value().empty()) {
        // What a failed video brought (an error page, a part) is not counted as downloaded.
        DownloadedBytes -= previous;
        ++FailedItems;
        Engine::Log::Warning("Video " + fileName + " could not be downloaded: " + verdict->value());
    }
}

// Called once per item, so total is at least 1 here. The casts avoid integer division: 24 of 96
// gives 0.25, where whole numbers would give 0.
void RemoteAssetsController::FinishItem(std::size_t& finished, std::size_t total)
{
    ++finished;
    PercentCompleted = static_cast<float>(finished) / static_cast<float>(total);
}

void RemoteAssetsController::BeginWait()
{
    // The count rises even when no spinner is shown, so that every EndWait has its match. Only the
    // wait that takes it from 0 to 1 may raise the spinner, and not over someone else's popup.
    if (_waits++ > 0 || _otherPopupOnShow || !_popupEventChannel)
        return;
    _showingSpinner = true;
    // This component listens to the same channel. Without the flag it would take its own request
    // for a foreign popup and forget that the spinner is its own.
    _raisingOwnRequest = true;
    _popupEventChannel->RequestLoading();
    _raisingOwnRequest = false;
}

void RemoteAssetsController::EndWait()
{
    // With two loads pending, the first to end lowers the count to 1 and leaves the spinner up;
    // the second reaches 0 and dismisses it. The test for 0 comes first so the count cannot drop
    // below it, and a spinner that was replaced or closed is not dismissed again.
    if (_waits == 0 || --_waits > 0 || !_showingSpinner)
        return;
    _showingSpinner = false;
    _raisingOwnRequest = true;
    _popupEventChannel->Dismiss();
    _raisingOwnRequest = false;
}

void RemoteAssetsController::OnPopupRequested(const std::shared_ptr<PopupRequestor>&)
{
    if (_raisingOwnRequest)
        return;
    // Someone else's popup replaces the spinner: dismissing later would close theirs.
    _otherPopupOnShow = true;
    _showingSpinner = false;
}

// After an outside dismissal, loads still pending do not bring the spinner back; it returns only
// when a wait begins with none outstanding.
void RemoteAssetsController::OnPopupDismissed()
{
    if (_raisingOwnRequest)
        return;
    _otherPopupOnShow = false;
    _showingSpinner = false;
}

} // namespace Sprout
