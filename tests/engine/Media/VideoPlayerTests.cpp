/*
 * Plays a real clip through the video player and checks what arrives in its target texture and
 * which events it raises. The suite makes the clip once with ffmpeg; each test then gets a fresh
 * object whose player and image share one texture, with counters on the three events. Decoding
 * runs in real time, so the tests wait for a condition while stepping frames, where a fixed frame
 * count would not do. Without ffmpeg or a media backend the tests are skipped, not failed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/RawImage.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestHttpServer.h"

namespace {

// One second at ten frames per second, made once for the suite.
class VideoPlayerTest : public Testing::SceneTest {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run side by side from sharing a folder, which
        // matters because the teardown removes it whole.
        folder = std::filesystem::temp_directory_path() / ("sprout-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        clip = (folder / "clip.mp4").string();
        const std::string command = "ffmpeg -loglevel error -y -f lavfi -i testsrc=duration=1:size=64x48:rate=10 "
                                    "-pix_fmt yuv420p '" + clip + "' > /dev/null 2>&1";
        // An empty clip path is the mark of failure, whether ffmpeg is missing or ends with an
        // error. SetUp turns it into a skip.
        if (std::system(command.c_str()) != 0)
            clip.clear();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    void SetUp() override
    {
        if (clip.empty())
            GTEST_SKIP() << "ffmpeg could not make the test clip; is ffmpeg installed (scripts/setup)?";
        Engine::SceneObject* object = Create("Video");
        object->Rect().SetSizeDelta({640, 480});
        player = object->AddComponent<Engine::VideoPlayer>();
        image = object->AddComponent<Engine::RawImage>();
        // Four pixels of four bytes make the 16. The size differs from the clip's 64 x 48, so a
        // later change of size proves that a frame was written.
        texture = Engine::Texture::FromPixels(2, 2, std::vector<std::uint8_t>(16, 0));
        player->SetTargetTexture(texture);
        image->SetTexture(texture);
        // Subscribed before SetUrl, so the counters cover everything the source raises from its
        // start.
        subscriptions.push_back(player->Prepared.Subscribe([this] { ++prepared; }));
        subscriptions.push_back(player->FrameReady.Subscribe([this] { ++frames; }));
        subscriptions.push_back(player->LoopPointReached.Subscribe([this] { ++ends; }));
        player->SetUrl(clip);
        // This can be asked only after SetUrl, since the message is looked for as the answer to
        // giving the player a source.
        if (CountLog("Error: Video playback is not available on this system") > 0)
            GTEST_SKIP() << "Qt Multimedia has no media backend here (install the GStreamer plugins of scripts/setup)";
    }

    bool WaitFor(const std::function<bool()>& condition) { return Testing::StepUntilReal(*host, condition); }

    static inline std::filesystem::path folder;
    static inline std::string clip;
    Engine::VideoPlayer* player = nullptr;
    Engine::RawImage* image = nullptr;
    std::shared_ptr<Engine::Texture> texture;
    std::vector<Engine::Subscription> subscriptions;
    int prepared = 0;
    int frames = 0;
    int ends = 0;
};

TEST_F(VideoPlayerTest, PreparesThenPlaysFramesIntoTheTextureUntilTheEndOnce)
{
    EXPECT_EQ(prepared, 0) << "never inside the call";
    ASSERT_TRUE(WaitFor([&] { return player->IsPrepared(); }));
    EXPECT_EQ(prepared, 1);
    // The tolerance of 0.05 s is half a frame at ten frames per second.
    EXPECT_NEAR(player->Length(), 1.0, 0.05);
    EXPECT_FALSE(player->IsPlaying()) << "prepared, not started";

    const std::uint64_t revision = texture->Revision();
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return frames >= 3; }));
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 48);
    EXPECT_GT(texture->Revision(), revision);

    ASSERT_TRUE(WaitFor([&] { return ends > 0; }));
    // A few frames more, so that an end reported twice would be counted before the check.
    host->Step(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, WithATargetSizeEveryFrameIsScaledToFitInsideIt)
{
    // The 64 x 48 clip (4:3) in a 160 x 90 target (16:9): 120 x 90, centred, clear at the sides.
    player->SetTargetSize(160, 90);
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 1; }));
    EXPECT_EQ(texture->Width(), 160);
    EXPECT_EQ(texture->Height(), 90);
    host->Step();
    const QImage& raster = texture->GetImpl().raster;
    // The scale is the smaller of 160 / 64 = 2.5 and 90 / 48 = 1.875, which gives 120 x 90. The 40
    // columns left over are split in two, so the picture covers x from 20 to 139: 5 and 154 lie
    // outside it, 22 just inside.
    EXPECT_EQ(qAlpha(raster.pixel(5, 45)), 0) << "left of the picture";
    EXPECT_EQ(qAlpha(raster.pixel(154, 45)), 0) << "right of the picture";
    EXPECT_EQ(qAlpha(raster.pixel(80, 45)), 255) << "the picture";
    EXPECT_EQ(qAlpha(raster.pixel(22, 45)), 255) << "its left edge";
}

TEST_F(VideoPlayerTest, PlayBeforePreparedStartsOnceItIsPrepared)
{
    // No frame has been stepped since SetUrl, so the source cannot be ready yet. The request to
    // play is remembered, and making it twice must neither prepare the source twice nor cancel the
    // start.
    player->Play();
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_TRUE(WaitFor([&] { return frames >= 2; }));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, SeekMovesTheTimeAndPlayGoesOnFromThere)
{
    ASSERT_TRUE(WaitFor([&] { return player->IsPrepared(); }));
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 1; }));
    // Paused first, so the time can reach 0.6 only through the seek and not by playing on.
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    player->SetTime(0.6);
    // The seek need not be done when SetTime returns, so its result is awaited.
    EXPECT_TRUE(WaitFor([&] { return std::abs(player->Time() - 0.6) < 0.05; })) << player->Time();
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return ends > 0; }));
    EXPECT_GE(player->Time(), 0.6);
}

TEST_F(VideoPlayerTest, LoopingRaisesEachLoopPointAndKeepsPlaying)
{
    player->SetLooping(true);
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return ends >= 1; }));
    const int framesAtLoop = frames;
    // Two frames beyond the loop point show that pictures still arrive. The time is then near the
    // beginning again, well below 0.9, where the last of the ten frames starts.
    ASSERT_TRUE(WaitFor([&] { return frames >= framesAtLoop + 2; }));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Time(), 0.9);
}

TEST_F(VideoPlayerTest, StopRewindsAndKeepsTheSourcePrepared)
{
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 3; }));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // Playing ends at once, but the return to zero is awaited.
    EXPECT_TRUE(WaitFor([&] { return player->Time() == 0; }));
    EXPECT_TRUE(player->IsPrepared());
    player->Play();
    // Still prepared, so Play takes effect inside the call, unlike a Play on a source that is not
    // ready.
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, DestroyingTheWidgetReleasesItsTexture)
{
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 1; }));
    const std::weak_ptr<Engine::Texture> released = texture;
    // The test's own reference has to go first, or the texture could not expire. After that the
    // player and the image must be its last holders.
    texture.reset();
    subscriptions.clear();
    // Destroyed at once, because the next line checks the texture without a frame in between. The
    // fixture's player and image pointers dangle from here on.
    scene->DestroyImmediate(scene->Find("Video"));
    EXPECT_TRUE(released.expired());
    host->Step(10); // news of the destroyed player still queued is dropped
}

TEST_F(VideoPlayerTest, PlaysFromAnHttpAddress)
{
    Testing::TestHttpServer server;
    std::ifstream file(clip, std::ios::binary);
    server.Serve("/video/clip.mp4", std::string(std::istreambuf_iterator<char>(file), {}));
    player->SetUrl(server.Url() + "/video/clip.mp4");
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 2; }));
    EXPECT_EQ(texture->Width(), 64);
    // The server is a local and goes before the fixture's player does, so playback is stopped
    // while the server is still there.
    player->Stop();
}

TEST_F(VideoPlayerTest, AMissingFileIsLoggedAndNeverPrepared)
{
    player->SetUrl("/nowhere/missing.mp4");
    player->Play();
    // Failure arrives later and raises none of the counted events, so the log is what can be
    // waited for. Only the start of the line is compared.
    ASSERT_TRUE(WaitFor([&] {
        for (const std::string& line : LogLines())
            if (line.rfind("Warning: Video /nowhere/missing.mp4 could not be played", 0) == 0)
                return true;
        return false;
    }));
    host->Step(5);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(frames, 0);
}

TEST_F(VideoPlayerTest, ASourceGivenUpForNoneIsNeverReady)
{
    // While the clip plays, the player is left with no source at all.
    player->Play();
    ASSERT_TRUE(WaitFor([&] { return frames >= 2; }));
    player->SetUrl("");
    player->Play();
    // The first clip has already raised its event, so the check is that the count grows no
    // further.
    const int preparedBefore = prepared;
    // Nothing is expected to happen, so there is no condition to wait for. A hundred sleeps of 10
    // ms give at least a second, the whole length of the clip, for late news of it to arrive.
    for (int i = 0; i < 100; ++i) {
        host->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(prepared, preparedBefore);
}

} // namespace
