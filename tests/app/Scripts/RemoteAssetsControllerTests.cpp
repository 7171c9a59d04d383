/*
 * Runs the remote asset controller against a local HTTP server and checks what is fetched, cached,
 * handed over or refused. A package is a catalogue of names, sizes and SHA-256 digests together
 * with its files, while a video is a single file. The fixture stores the server addresses in the
 * settings and rebuilds the application; the tests then publish content, start a bulk download or
 * a single request, and step frames until the answer comes. Progress figures are static on the
 * controller, and popup requests go into a journal that shows when the spinner opens and closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Sha256.h"
#include "engine/Media/AudioClip.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Sprout::AppType;
using Sprout::RemoteAssetsController;
using Files = std::map<std::string, std::string>;

// A valid picture of 8 by 8 pixels, so that a decoded sprite can be recognised by its width.
const std::string Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#3F7CEB"/></svg>)";

// Builds the catalogue from the true bytes, so its sizes and digests match the given files.
// Serving other bytes under the same name is how a test makes a digest fail.
std::string Catalogue(const Files& files)
{
    std::string json = "{ \"files\": [";
    for (const auto& [name, bytes] : files) {
        // The text ends in an opening bracket only before the first entry, so each later entry
        // gets a comma in front and none is left at the end.
        if (json.back() != '[')
            json += ",";
        json += "{\"name\": \"" + name + "\", \"size\": " + std::to_string(bytes.size()) + ", \"sha256\": \"" +
                Engine::Sha256::Hex(bytes) + "\"}";
    }
    return json + "] }";
}

// The bytes of an MP4 video: its file-type box, then the frames.
std::string Mp4(const std::string& frames) { return std::string("\0\0\0\x14" "ftypisom\0\0\0\0", 16) + frames; }

// Gives empty text for a file that cannot be opened, so a missing file fails a comparison with
// expected content.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The persistent scene with its servers on a loopback test server, and a journal of the popup
// channel ("loading", "popup", "dismiss").
class RemoteAssetsTest : public Testing::AppSceneTest {
protected:
    // The base fixture has already built an application by now, with a controller that did not
    // know these addresses. That is why it is thrown away and made again.
    RemoteAssetsTest()
    {
        Engine::Settings::SetString(RemoteAssetsController::ContentServerKey, server.Url() + "/packages");
        Engine::Settings::SetString(RemoteAssetsController::VideoServerKey, server.Url() + "/");
        // The controller reads its servers when it is made.
        host.reset();
        // The host was made on this application's canvas, so it goes first and the application
        // after it.
        app.reset();
        app = std::make_unique<Sprout::PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
        // Read only after the rebuild, since the earlier controller went away with the earlier
        // scene. The same holds for the popup channel below.
        controller = RemoteAssetsController::instance;
        Sprout::PopupEventChannel& popups = app->Channels().PopupEventChannel;
        subscriptions.push_back(popups.OnPopupRequested.Subscribe([this](const std::shared_ptr<Sprout::PopupRequestor>& popup) {
            // The journal keeps the order of events, which lets a test tell a spinner from an
            // ordinary popup and see which of them was dismissed.
            journal.push_back(popup->IsLoadingPopup ? "loading" : "popup");
        }));
        subscriptions.push_back(popups.OnDismissRequested.Subscribe([this] { journal.push_back("dismiss"); }));
    }
    // The texture cache is static and would otherwise carry pictures over to the next test, which
    // could then be answered without a request.
    ~RemoteAssetsTest() override { Engine::Texture::ClearCache(); }

    // Puts a package on the server: its catalogue and its files (served as given unless replaced).
    void Publish(const std::string& label, const Files& files, const Files& served = {})
    {
        // The catalogue always describes the first set of files. A name that is also in the second
        // set is served with those other bytes, which then no longer match the digest.
        server.Serve("/packages/" + label + "/catalogue.json", Catalogue(files));
        for (const auto& [name, bytes] : files)
            server.Serve("/packages/" + label + "/" + name, served.count(name) ? served.at(name) : bytes);
    }
    static std::string Video(const std::string& fileName) { return "/sproutweb/video/" + fileName; }
    // Package files lie in a folder for each label, whereas videos lie directly in the data
    // folder.
    fs::path Cached(const std::string& label, const std::string& name) const
    {
        return fs::path(dataFolder.Path()) / "Packages" / label / name;
    }
    fs::path CachedVideo(const std::string& fileName) const { return fs::path(dataFolder.Path()) / fileName; }
    // Requests to the server take real time, so frames are stepped until the condition holds and
    // not for a fixed number.
    bool Wait(const std::function<bool()>& condition) { return Testing::StepUntilReal(*host, condition); }
    // Completion is a share of 1 and counts failed items too, so this also returns true for a run
    // in which some downloads failed.
    bool BulkDownloadEnded() { return Wait([] { return RemoteAssetsController::PercentCompleted >= 1; }); }
    bool Logged(const std::string& part) const
    {
        // Searches for a part of a line, so the tests do not depend on what surrounds the message.
        const auto lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(part) != std::string::npos; });
    }

    Testing::TestHttpServer server;
    RemoteAssetsController* controller = nullptr;
    std::vector<std::string> journal;
    std::vector<Engine::Subscription> subscriptions;
};

// Pins the content lists of both editions by their lengths and by sample positions, so that an
// entry added, lost or moved is noticed.
TEST(RemoteAssetsLists, EachEditionHasItsLabelsAndVideosInOrder)
{
    const auto school = RemoteAssetsController::Videos(AppType::School);
    const auto teen = RemoteAssetsController::Videos(AppType::Teen);
    EXPECT_EQ(RemoteAssetsController::Labels(AppType::School).size(), 13u);
    EXPECT_EQ(RemoteAssetsController::Labels(AppType::School).back(), "programme_DI");
    EXPECT_EQ(RemoteAssetsController::Labels(AppType::Teen),
              (std::vector<std::string>{"TeenProgramEmotion", "TeenProgramVivreEnsemble", "TeenProgramPerseverance",
                                        "TeenProgramPenseeCritique", "TeenProgramGrowthMindset"}));
    // The lengths are asserted before the spots are read, because an index such as 82 would
    // otherwise reach beyond a shorter list.
    ASSERT_EQ(school.size(), 83u);
    ASSERT_EQ(teen.size(), 37u);
    struct Spot {
        const std::vector<std::string>& list;
        std::size_t index;
        std::string name;
    };
    const Spot spots[] = {
        {school, 0, "CTH_T3_M2_Identification_01.mp4"},  {school, 8, "EMO_T1_M2_Identification_01_fr.mp4"},
        {school, 19, "EMO_T1_M2_Identification_12_fr.mp4"}, {school, 48, "PDI_Intro.mp4"},
        {school, 82, "SCI_T4_M1_YN_06_fr.mp4"},          {teen, 0, "TEM_Intro.mp4"},
        {teen, 10, "TPR_Intro.mp4"},                      {teen, 20, "TGM_Intro.mp4"},
        {teen, 36, "TGM_T4_M2_VideoMCQ_08.mp4"},
    };
    for (const Spot& spot : spots)
        EXPECT_EQ(spot.list[spot.index], spot.name) << spot.index;
    for (const auto* list : {&school, &teen}) {
        // Sorting a copy puts equal names next to each other, where adjacent_find sees them, and
        // leaves the original order alone.
        std::vector<std::string> sorted = *list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no name twice";
    }
    // A value outside the known editions gives empty lists, so there is nothing to download for
    // it.
    EXPECT_TRUE(RemoteAssetsController::Labels(static_cast<AppType>(7)).empty());
    EXPECT_TRUE(RemoteAssetsController::Videos(static_cast<AppType>(7)).empty());
}

TEST_F(RemoteAssetsTest, TheBulkDownloadWaitsUntilItIsAskedFor)
{
    // Twenty frames pass with the servers configured, and still no request may arrive: having an
    // address does not start a download.
    host->Step(20);
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST_F(RemoteAssetsTest, BulkDownloadFetchesTheEditionWithProgressAndNothingTwice)
{
    const auto labels = RemoteAssetsController::Labels(AppType::Teen);
    const auto videos = RemoteAssetsController::Videos(AppType::Teen);
    // Sums the bytes of package files and videos only. The catalogues are fetched as well but are
    // not part of the expected figure.
    std::uint64_t total = 0;
    for (const std::string& label : labels) {
        // The second file is filled with a character taken from the label's length, so packages
        // with labels of different lengths differ in content.
        const Files files{{"face.svg", Picture}, {"notes.bin", std::string(20000, static_cast<char>(label.size()))}};
        Publish(label, files);
        total += Picture.size() + 20000;
    }
    for (const std::string& video : videos) {
        server.Serve(Video(video), Mp4("frames of " + video));
        total += Mp4("frames of " + video).size();
    }

    controller->_appType = AppType::Teen;
    controller->LoadAllAssets();
    std::vector<float> progress;
    ASSERT_TRUE(Wait([&] {
        // Keeps a value only when it changed, so the list holds the steps of the progress and not
        // one entry per frame.
        if (progress.empty() || progress.back() != RemoteAssetsController::PercentCompleted)
            progress.push_back(RemoteAssetsController::PercentCompleted);
        return RemoteAssetsController::PercentCompleted >= 1;
    }));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // There are 5 packages and 37 videos, 42 items in all, and the packages come first. Once they
    // are done the progress is 5 / 42, about 0.12.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 5.0f / 42.0f), progress.end()) << "after the five packages";
    EXPECT_EQ(RemoteAssetsController::DownloadedBytes, total);
    EXPECT_EQ(RemoteAssetsController::FailedItems, 0);
    EXPECT_EQ(ReadFile(Cached("TeenProgramPerseverance", "face.svg")), Picture);
    EXPECT_EQ(ReadFile(CachedVideo("TGM_T4_M2_VideoMCQ_08.mp4")), Mp4("frames of TGM_T4_M2_VideoMCQ_08.mp4"));

    // Again: only the catalogues are asked for, to see whether a package changed.
    const int before = server.TotalRequests();
    controller->LoadAllAssets();
    ASSERT_TRUE(BulkDownloadEnded());
    // One request for each of the 5 catalogues. The package files and all 37 videos are found in
    // the cache, which is also why no bytes are counted.
    EXPECT_EQ(server.TotalRequests() - before, 5);
    EXPECT_EQ(RemoteAssetsController::DownloadedBytes, 0u);
    EXPECT_EQ(RemoteAssetsController::FailedItems, 0);
}

// Mixes four kinds of failure into one bulk run and checks that the run still reaches its end,
// keeps the good items and leaves no remains of the bad ones.
TEST_F(RemoteAssetsTest, FailedItemsAreCountedAsFailedAndNothingBrokenIsKept)
{
    const auto labels = RemoteAssetsController::Labels(AppType::Teen);
    const auto videos = RemoteAssetsController::Videos(AppType::Teen);
    const Files files{{"face.svg", Picture}};
    Publish(labels[0], files);
    // The catalogue carries the digest of the plain picture while the server sends a longer one,
    // so the download arrives but fails the comparison.
    Publish(labels[1], files, {{"face.svg", Picture + "<!-- tampered -->"}});
    // labels[2] is not on the server at all.
    Publish(labels[3], files);
    Publish(labels[4], files);
    // One video breaks off half way, one is missing.
    for (std::size_t i = 0; i < videos.size(); ++i) {
        if (i == 1)
            server.Serve(Video(videos[i]), "half of the frames", 4000);
        else if (i != 2)
            server.Serve(Video(videos[i]), Mp4("frames"));
    }

    controller->_appType = AppType::Teen;
    controller->LoadAllAssets();
    ASSERT_TRUE(BulkDownloadEnded());
    EXPECT_EQ(RemoteAssetsController::FailedItems, 4) << "the tampered and the missing package, the broken and the missing video";
    EXPECT_TRUE(fs::exists(Cached(labels[0], "face.svg")));
    EXPECT_FALSE(fs::exists(Cached(labels[1], "face.svg"))) << "a file that does not match its digest is discarded";
    EXPECT_FALSE(fs::exists(CachedVideo(videos[1]))) << "a video cut short is never taken for a cached one";
    // Looks for the video's name anywhere in a file name, so a temporary file with an added ending
    // would be found as well.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(videos[1]), std::string::npos) << entry.path();
    EXPECT_TRUE(Logged("Content package " + labels[1] + " could not be downloaded"));
    EXPECT_TRUE(Logged("Content package " + labels[2] + " could not be located"));
    EXPECT_TRUE(Logged("Video " + videos[1] + " could not be downloaded"));
    EXPECT_TRUE(Logged("Video " + videos[2] + " could not be downloaded"));
    EXPECT_TRUE(Logged("4 of 42 items could not be had"));
    // Only what arrived intact counts: no error page, no part of a video, no tampered file.
    EXPECT_EQ(RemoteAssetsController::DownloadedBytes, 3 * Picture.size() + (videos.size() - 2) * Mp4("frames").size());

    // The next run fetches only what failed.
    server.Serve(Video(videos[1]), Mp4("all of the frames"));
    // Remembered before the second run; an unchanged count afterwards proves that a cached video
    // is not asked for again.
    const int videoRequests = server.Requests(Video(videos[0]));
    controller->LoadAllAssets();
    ASSERT_TRUE(BulkDownloadEnded());
    // Only the video served anew recovers. The altered package, the absent package and the absent
    // video fail again, which makes 3.
    EXPECT_EQ(RemoteAssetsController::FailedItems, 3);
    EXPECT_EQ(ReadFile(CachedVideo(videos[1])), Mp4("all of the frames"));
    EXPECT_EQ(server.Requests(Video(videos[0])), videoRequests);
}

TEST_F(RemoteAssetsTest, AVideoIsFetchedIntoTheCacheAndThenHandedOverAtOnce)
{
    server.Serve(Video("PDI_Intro.mp4"), Mp4("the introduction"));
    std::vector<std::string> answers;
    // The name is given without its ending; the controller adds .mp4 for both the address and the
    // cached file.
    RemoteAssetsController::GetVideo("PDI_Intro", [&](const std::string& path) { answers.push_back(path); });
    EXPECT_TRUE(answers.empty()) << "a download answers in a later frame";
    EXPECT_TRUE(Logged("remote url : " + server.Url() + "/sproutweb/video/PDI_Intro.mp4"));
    ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
    const std::string cached = CachedVideo("PDI_Intro.mp4").string();
    EXPECT_EQ(answers, (std::vector<std::string>{cached}));
    EXPECT_EQ(ReadFile(cached), Mp4("the introduction"));

    RemoteAssetsController::GetVideo("PDI_Intro", [&](const std::string& path) { answers.push_back(path); });
    // The second entry is there without a single frame being stepped, so callers must be ready for
    // the callback to run inside the call itself.
    EXPECT_EQ(answers, (std::vector<std::string>{cached, cached})) << "answered before the call returns";
    EXPECT_EQ(server.Requests(Video("PDI_Intro.mp4")), 1);

    RemoteAssetsController::GetVideo("TEM_Intro", [&](const std::string& path) { answers.push_back(path); });
    ASSERT_TRUE(Wait([&] { return answers.size() == 3; }));
    // Failure is told through the same callback, so a caller has to test for empty text before it
    // opens the path.
    EXPECT_EQ(answers[2], "") << "a failed download hands over the empty text";
    EXPECT_FALSE(fs::exists(CachedVideo("TEM_Intro.mp4")));
    EXPECT_TRUE(Logged("Video TEM_Intro could not be downloaded"));
}

TEST_F(RemoteAssetsTest, AnAnswerThatIsNotAVideoNeverEntersTheCacheAndABrokenCachedOneIsFetchedAgain)
{
    const std::string portal = "<html><body>Sign in to the school network</body></html>";
    server.Serve(Video("PDI_Intro.mp4"), portal);
    std::vector<std::string> answers;
    RemoteAssetsController::GetVideo("PDI_Intro", [&](const std::string& path) { answers.push_back(path); });
    ASSERT_TRUE(Wait([&] { return !answers.empty(); }));
    // The server answered normally, yet the content is not a video, so the caller gets a failure
    // like that of a missing file.
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
    EXPECT_FALSE(fs::exists(CachedVideo("PDI_Intro.mp4")));
    // The download is first written under this temporary name, and it must be cleaned up too when
    // the content is turned down.
    EXPECT_FALSE(fs::exists(CachedVideo("PDI_Intro.mp4.download")));

    // A page saved as the video earlier is not taken for it.
    std::ofstream(CachedVideo("PDI_Intro.mp4"), std::ios::binary) << portal;
    server.Serve(Video("PDI_Intro.mp4"), Mp4("the introduction"));
    RemoteAssetsController::GetVideo("PDI_Intro", [&](const std::string& path) { answers.push_back(path); });
    ASSERT_TRUE(Wait([&] { return answers.size() == 2; }));
    // The answer is the same path on which the page had been planted, so the content has to be
    // compared as well to show that it was replaced.
    EXPECT_EQ(answers[1], CachedVideo("PDI_Intro.mp4").string());
    EXPECT_EQ(ReadFile(CachedVideo("PDI_Intro.mp4")), Mp4("the introduction"));
}

// Covers servers that accept a request and then do not finish it. Each wait must end through the
// transfer timeout, for single requests as well as inside a bulk run.
TEST_F(RemoteAssetsTest, AStalledServerEndsEveryWaitAsAFailure)
{
    Engine::Settings::SetInt(Engine::HttpRequest::TransferTimeoutKey, 3000); // ample for a machine under heavy load
    using Misbehaviour = Testing::TestHttpServer::Misbehaviour;
    // The package is held up at its catalogue, before any file is known, while the video is held
    // up after its first bytes have come.
    server.Misbehave("/packages/programme01/catalogue.json", Misbehaviour::Silent);
    server.Misbehave(Video("PDI_Intro.mp4"), Misbehaviour::Stall, Mp4("the first frames"));

    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    RemoteAssetsController::GetAsset<Engine::Sprite>(Engine::AssetReference("programme01/happy.svg"),
                                                     [&](std::shared_ptr<Engine::Sprite> sprite) { sprites.push_back(sprite); });
    std::vector<std::string> answers;
    RemoteAssetsController::GetVideo("PDI_Intro", [&](const std::string& path) { answers.push_back(path); });
    // Exactly one answer each: a failure must reach the callback, and must not reach it twice.
    ASSERT_TRUE(Wait([&] { return sprites.size() == 1 && answers.size() == 1; }));
    EXPECT_FALSE(sprites[0]);
    EXPECT_EQ(answers[0], "");
    EXPECT_EQ(journal, (std::vector<std::string>{"loading", "dismiss"})) << "the spinner does not stay";

    // The bulk download reaches its end past a silent package and a stalled video.
    const auto labels = RemoteAssetsController::Labels(AppType::Teen);
    const auto videos = RemoteAssetsController::Videos(AppType::Teen);
    for (const std::string& label : labels)
        Publish(label, {{"face.svg", Picture}});
    server.Misbehave("/packages/" + labels[1] + "/catalogue.json", Misbehaviour::Silent);
    for (const std::string& video : videos)
        server.Serve(Video(video), Mp4("frames"));
    server.Misbehave(Video(videos[3]), Misbehaviour::Stall, Mp4("some frames"));
    controller->_appType = AppType::Teen;
    controller->LoadAllAssets();
    ASSERT_TRUE(BulkDownloadEnded());
    // One package and one video. The items after them in the lists were still fetched, so a
    // timeout costs only its own item.
    EXPECT_EQ(RemoteAssetsController::FailedItems, 2);
    // Four pictures and 36 videos; the first frames of the stalled video are left out although
    // they did arrive.
    EXPECT_EQ(RemoteAssetsController::DownloadedBytes, 4 * Picture.size() + (videos.size() - 1) * Mp4("frames").size());
}

// Calls LoadAllAssets again in the middle of a run and checks that neither the progress nor the
// requests start over.
TEST_F(RemoteAssetsTest, ASecondBulkDownloadJoinsTheRunningOne)
{
    const auto labels = RemoteAssetsController::Labels(AppType::Teen);
    const auto videos = RemoteAssetsController::Videos(AppType::Teen);
    for (const std::string& label : labels)
        Publish(label, {{"face.svg", Picture}});
    for (const std::string& video : videos)
        server.Serve(Video(video), Mp4("frames"));
    controller->_appType = AppType::Teen;
    controller->LoadAllAssets();
    std::vector<float> progress;
    ASSERT_TRUE(Wait([&] {
        progress.push_back(RemoteAssetsController::PercentCompleted);
        // The condition is evaluated again and again while waiting, so its third evaluation is a
        // moment when the run has already begun.
        if (progress.size() == 3)
            controller->LoadAllAssets(); // the loading screen asks again while it runs
        return RemoteAssetsController::PercentCompleted >= 1;
    }));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the figures were not reset under it";
    EXPECT_EQ(RemoteAssetsController::DownloadedBytes, labels.size() * Picture.size() + videos.size() * Mp4("frames").size());
    // A second run of its own would ask for videos twice. One request each shows that the later
    // call added no work.
    for (const std::string& video : videos)
        EXPECT_EQ(server.Requests(Video(video)), 1) << video;
}

TEST_F(RemoteAssetsTest, AVideoNameThatWouldLeaveItsFolderIsRefused)
{
    // A parent folder, a subfolder, the parent alone, a backslash and an empty name: each is
    // turned down by its text, before any address or path is used.
    for (const std::string name : {"../settings", "sub/video", "..", "back\\slash", ""}) {
        std::vector<std::string> answers;
        RemoteAssetsController::GetVideo(name, [&](const std::string& path) { answers.push_back(path); });
        // The refusal is answered inside the call, with the same empty text that a failed download
        // gives.
        EXPECT_EQ(answers, (std::vector<std::string>{""})) << name;
        EXPECT_TRUE(Logged("Video name \"" + name + "\" refused")) << name;
    }
    host->Step(5);
    // The frames before this would have carried out a request that had merely been queued.
    EXPECT_EQ(server.TotalRequests(), 0);
}

// Follows one asset from two simultaneous requests to later ones that are answered from memory,
// and checks the spinner along the way.
TEST_F(RemoteAssetsTest, TwoCallersOfOneLoadAreBothAnsweredUnderOneSpinner)
{
    Publish("programme01", {{"happy.svg", Picture}});
    const Engine::AssetReference reference("programme01/happy.svg");
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    auto keep = [&](std::shared_ptr<Engine::Sprite> sprite) { sprites.push_back(std::move(sprite)); };
    RemoteAssetsController::GetAsset<Engine::Sprite>(reference, keep);
    RemoteAssetsController::GetAsset<Engine::Sprite>(reference, keep);
    // The second caller joins the open spinner, so only one loading popup is requested for both.
    EXPECT_EQ(journal, (std::vector<std::string>{"loading"}));
    ASSERT_TRUE(Wait([&] { return sprites.size() == 2; }));
    ASSERT_TRUE(sprites[0]);
    // Both callers share the same sprite object, which fits the single request for the file
    // counted below.
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0]->GetTexture()->Width(), 8);
    EXPECT_EQ(journal, (std::vector<std::string>{"loading", "dismiss"})) << "the spinner ends with the last wait";
    EXPECT_EQ(server.Requests("/packages/programme01/happy.svg"), 1);

    // Loaded already: answered at once, with no spinner; as a sound it is nothing.
    RemoteAssetsController::GetAsset<Engine::Sprite>(reference, keep);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[2], sprites[0]);
    std::vector<std::shared_ptr<Engine::AudioClip>> clips;
    RemoteAssetsController::GetAsset<Engine::AudioClip>(reference, [&](auto clip) { clips.push_back(std::move(clip)); });
    // One answer holding null, not a missing answer: a reference of the wrong type still calls
    // back, and does so at once.
    EXPECT_EQ(clips, (std::vector<std::shared_ptr<Engine::AudioClip>>{nullptr}));
    // This reference has no slash and so no file name after the label. It is answered with null at
    // once and cannot be turned into a request.
    RemoteAssetsController::GetAsset<Engine::Sprite>(Engine::AssetReference("no-file-name"), keep);
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_FALSE(sprites[3]);
    // Still the first loading and dismiss; none of the three immediate answers opened a spinner.
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(Logged("asset ref : programme01/happy.svg - asset : "));
}

// The spinner may only be dismissed by the wait that showed it while it is still the popup on
// show. Neither case may therefore end with a dismiss in the journal.
TEST_F(RemoteAssetsTest, AnAssetWaitNeverClosesAPopupSomeoneElseShows)
{
    struct Case {
        const char* name;
        bool popupBefore;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"a popup already on show gets no spinner over it", true, {"popup"}},
        {"a popup shown during the wait replaces the spinner and stays", false, {"loading", "popup"}},
    };
    int file = 0;
    for (const Case& test : cases) {
        journal.clear();
        // Each case gets a new file name, picture1.svg and then picture2.svg, because an asset
        // that is already loaded would be answered at once and leave no wait to test.
        const std::string name = "picture" + std::to_string(++file) + ".svg";
        Publish("programme02", {{name, Picture}});
        if (test.popupBefore)
            app->Channels().PopupEventChannel.Request(Sprout::A::Popup());
        bool answered = false;
        RemoteAssetsController::GetAsset<Engine::Sprite>(Engine::AssetReference("programme02/" + name),
                                                         [&](std::shared_ptr<Engine::Sprite> sprite) { answered = sprite != nullptr; });
        if (!test.popupBefore)
            app->Channels().PopupEventChannel.Request(Sprout::A::Popup());
        ASSERT_TRUE(Wait([&] { return answered; })) << test.name;
        // Two more frames let a dismissal that comes after the answer still reach the journal.
        host->Step(2);
        EXPECT_EQ(journal, test.journal) << test.name;
        // Closes the popup for the next case. It comes after the comparison because it adds an
        // entry of its own, which the clear at the top of the loop removes.
        app->Channels().PopupEventChannel.Dismiss();
    }
}

} // namespace
