/*
 * Checks clip loading and playback bookkeeping with small WAV files written to a temporary folder.
 * The loading tests put bytes under a content folder, load them by relative path and compare
 * length, name and full path, or expect null and an error in the log. The playback tests drive one
 * source through calls and 50 ms frames, then compare its state and time, so an expected time is a
 * frame count times 0.05 s. The captured log is part of the result: a refusal must be reported,
 * and the scripts must raise no warning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets/ContentFolder.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestSounds.h"

namespace {

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read on the next
// line.
void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct ClipCase {
    const char* name;
    std::string bytes;
    float length; // < 0: the file is refused
};

class AudioClipTest : public Testing::SceneTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    // The content folder is a static setting that would outlive the test, so it is cleared here.
    // This body runs before the members are destroyed, so the setting never names a folder that is
    // already gone.
    ~AudioClipTest() override { Engine::ContentFolder::SetPath({}); }
    Testing::TemporaryDataFolder folder;
};

TEST_P(AudioClipTest, LoadReadsTheLengthFromTheHeader)
{
    const ClipCase& c = GetParam();
    Engine::ContentFolder::SetPath(folder.Path());
    Write(std::filesystem::path(folder.Path()) / "Sounds" / "chime.wav", c.bytes);

    // A path under the content folder, as authored content gives it.
    auto clip = Engine::AudioClip::Load("Sounds/chime.wav");
    if (c.length < 0) {
        EXPECT_EQ(clip, nullptr);
        // Finding the text at position 0 makes this a prefix test, so the message may go on with a
        // reason. It must also be the last line logged.
        EXPECT_EQ(LogLines().back().rfind("Error: Sound could not be read: Sounds/chime.wav", 0), 0u) << LogLines().back();
        return;
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), c.length, 1e-4);
    EXPECT_EQ(clip->Name(), "chime");
    EXPECT_EQ(clip->Path(), folder.Path() + "/Sounds/chime.wav");
}

// CutShort asks for one second but expects 0.5, so the length must follow the samples present and
// not the length first asked for. NoSamples keeps 36 bytes, which in the plain WAV layout is the
// RIFF header (12) and the format chunk (24), ending just before the data chunk.
INSTANTIATE_TEST_SUITE_P(
    Wav, AudioClipTest,
    ::testing::Values(ClipCase{"MonoAt8k", Testing::SilentWave(8000, 1, 1.5f), 1.5f},
                      ClipCase{"StereoWithAChunkBeforeTheSamples", Testing::SilentWave(44100, 2, 0.25f, true), 0.25f},
                      ClipCase{"CutShort", Testing::SilentWave(8000, 1, 1.0f, false, 8000), 0.5f},
                      ClipCase{"NotASound", "hello, I am text", -1},
                      ClipCase{"NoSamples", Testing::SilentWave(8000, 1, 1.0f).substr(0, 36), -1}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

class AudioClipFileTest : public Testing::SceneTest {};

TEST_F(AudioClipFileTest, LoadOfAMissingFileIsNullAndLogged)
{
    EXPECT_EQ(Engine::AudioClip::Load("/nowhere/none.wav"), nullptr);
    EXPECT_EQ(CountLog("Error: Sound not found: /nowhere/none.wav"), 1);
}

// A script of actions on a source playing a one-second clip, stepped in 50 ms frames:
// "play", "pause", "stop", "loop", "loopstart" (at 0.6 s), "newclip", or a number of frames to step.
struct SourceCase {
    const char* name;
    std::vector<std::string> script;
    bool playing;
    float time;
};

class AudioSourceTest : public Testing::SceneTest, public ::testing::WithParamInterface<SourceCase> {
protected:
    // The clip is built with its length given as 1.0 s, not through Load, so these tests do not
    // depend on header reading. The file is written after SetClip but before the first frame. The
    // object's name matters: the warning about a missing clip quotes it.
    AudioSourceTest()
    {
        Engine::SceneObject* object = Create("Music");
        source = object->AddComponent<Engine::AudioSource>();
        source->SetClip(std::make_shared<Engine::AudioClip>("tone", (std::filesystem::path(folder.Path()) / "tone.wav").string(), 1.0f));
        Write(std::filesystem::path(folder.Path()) / "tone.wav", Testing::SilentWave(8000, 1, 1.0f));
        host->Step();
    }

    Testing::TemporaryDataFolder folder;
    Engine::AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, KeepsItsStateAndTimeOnTheFrameClock)
{
    // A step that matches no action is taken as a frame count, so a misspelt action makes stoi
    // throw and the test fail instead of being skipped.
    for (const std::string& step : GetParam().script) {
        if (step == "play")
            source->Play();
        else if (step == "pause")
            source->Pause();
        else if (step == "stop")
            source->Stop();
        else if (step == "loop")
            source->SetLoop(true);
        else if (step == "loopstart")
            source->SetLoopStart(0.6f);
        else if (step == "newclip")
            source->SetClip(std::make_shared<Engine::AudioClip>("other", "/nowhere/other.wav", 2.0f));
        else
            host->Step(std::stoi(step));
    }
    EXPECT_EQ(source->IsPlaying(), GetParam().playing);
    EXPECT_NEAR(source->Time(), GetParam().time, 1e-3);
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("Warning"), std::string::npos) << "nothing alarming without a sound device: " << line;
}

// The clip lasts 20 frames. With a loop, 24 frames make 1.2 s, which is 0.2 past the end: time
// 0.2, or 0.6 + 0.2 = 0.8 with the loop start set. At 30 frames the overrun of 0.5 is longer than
// the 0.4 s loop, so it wraps again: 0.6 + 0.1 = 0.7. Without a loop, 25 frames end the clip and
// rewind it to 0.
INSTANTIATE_TEST_SUITE_P(
    Script, AudioSourceTest,
    ::testing::Values(SourceCase{"IdleUntilPlayed", {"4"}, false, 0},
                      SourceCase{"PlayAdvances", {"play", "4"}, true, 0.2f},
                      SourceCase{"PauseHolds", {"play", "4", "pause", "6"}, false, 0.2f},
                      SourceCase{"PlayAfterPauseResumes", {"play", "4", "pause", "6", "play", "2"}, true, 0.3f},
                      SourceCase{"StopRewinds", {"play", "4", "stop"}, false, 0},
                      SourceCase{"PlayAfterStopStartsOver", {"play", "4", "stop", "2", "play", "2"}, true, 0.1f},
                      SourceCase{"PlayWhilePlayingStartsOver", {"play", "4", "play", "1"}, true, 0.05f},
                      SourceCase{"WithoutLoopStopsAtTheEnd", {"play", "25"}, false, 0},
                      SourceCase{"LoopWraps", {"loop", "play", "24"}, true, 0.2f},
                      SourceCase{"LoopGoesOnFromItsLoopStart", {"loop", "loopstart", "play", "24"}, true, 0.8f},
                      SourceCase{"LoopStartWrapsAgainWithinTheLoop", {"loop", "loopstart", "play", "30"}, true, 0.7f},
                      SourceCase{"ANewClipStopsTheOldOne", {"play", "4", "newclip"}, false, 0}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, PlayWithoutAClipIsRefusedWithAWarning)
{
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(CountLog("Warning: Audio source Music has no clip to play"), 1);
}

// Music that another sound took over comes back as it was: its clip, settings and place, playing
// or paused, or nothing at all.
TEST_F(AudioSourceTest, AMomentPutsBackTheClipItsSettingsAndItsPlace)
{
    struct Case {
        const char* name;
        bool play;
        bool pause;
    };
    for (const Case& c : {Case{"playing", true, false}, Case{"paused", true, true}, Case{"silent", false, false}}) {
        SCOPED_TRACE(c.name);
        // One source serves all three rounds, and the round before may have left it playing or
        // paused, so each starts from a stop.
        source->Stop();
        source->SetLoop(true);
        source->SetLoopStart(0.25f);
        source->SetVolume(0.4f);
        if (c.play) {
            source->Play();
            host->Step(4);
        }
        if (c.pause)
            source->Pause();
        // Taken after the optional pause, so it carries either state, and at 4 frames x 0.05 = 0.2
        // s when the clip was played.
        const Engine::AudioSource::Moment before = source->Now();

        // Every setting saved above is now given a different value and the time moves on 0.5 s, so
        // anything Restore left out would show.
        auto other = std::make_shared<Engine::AudioClip>("voice", "/nowhere/voice.wav", 5.0f);
        source->SetClip(other);
        source->SetLoop(false);
        source->SetLoopStart(0);
        source->SetVolume(1);
        source->Play();
        host->Step(10);

        source->Restore(before);
        EXPECT_EQ(source->Clip(), before.clip);
        EXPECT_TRUE(source->Loop());
        EXPECT_FLOAT_EQ(source->LoopStart(), 0.25f);
        EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
        EXPECT_EQ(source->IsPlaying(), c.play && !c.pause);
        EXPECT_EQ(source->IsPaused(), c.pause);
        EXPECT_NEAR(source->Time(), c.play ? 0.2f : 0, 1e-3);
        host->Step(2);
        // Two more frames add 0.1 s only if the source really plays again: 0.3 when playing, still
        // 0.2 when paused, 0 when silent.
        EXPECT_NEAR(source->Time(), c.play ? (c.pause ? 0.2f : 0.3f) : 0, 1e-3) << "it goes on from its place";
        if (c.pause) {
            source->Play();
            host->Step(2);
            EXPECT_NEAR(source->Time(), 0.3f, 1e-3) << "a paused moment resumes from its place";
        }
        source->SetClip(before.clip);
    }
}

TEST_F(AudioSourceTest, DisablingStopsAndVolumeStaysWithinRange)
{
    source->Play();
    host->Step(2);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Disabling acts as a stop, not a pause: the 0.1 s already played is lost.
    EXPECT_EQ(source->Time(), 0);
    // Values outside 0 to 1 are clamped to the nearer end, not refused: 1.5 becomes 1 and -1
    // becomes 0.
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0.0f);
}

} // namespace
