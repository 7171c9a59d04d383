/*
 * Sends requests through the audio cue channel and checks the three sources behind it: music,
 * sound effects and captions. The fixture takes the sources from the controller in the
 * application's scene, and the tests play generated silent clips, step simulated time and read
 * clip, position, loop and volume straight from the source. Volume also depends on a stored
 * setting, which one test writes and deletes before it plays anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Scripts/AudioController.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Settings.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/TestSounds.h"

namespace {

using Sprout::AudioController;

class AudioControllerTest : public Testing::AppSceneTest {
protected:
    // The channel is a reference into the application that the base fixture has already built, so
    // it can be bound before the body runs.
    AudioControllerTest() : channel(app->Channels().AudioCueEventChannel)
    {
        Engine::SceneObject* object = app->Scene().Find("AudioController");
        controller = object->GetComponent<AudioController>();
        music = controller->_musicAudioSource;
        effects = controller->_soundEffectsAudioSource;
        captions = controller->_captionsAudioSource;
    }
    // A silent sound of that many seconds, in the test's data folder.
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds)
    {
        const std::string path = dataFolder.Path() + "/" + name + ".wav";
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before Load reads it. A repeated name would overwrite the earlier file.
        std::ofstream(path, std::ios::binary) << Testing::SilentWave(8000, 1, seconds);
        return Engine::AudioClip::Load(path);
    }

    Sprout::AudioCueEventChannel& channel;
    AudioController* controller = nullptr;
    Engine::AudioSource* music = nullptr;
    Engine::AudioSource* effects = nullptr;
    Engine::AudioSource* captions = nullptr;
};

TEST_F(AudioControllerTest, TheMusicSourceIsTheChannelsAndANewRequestReplacesTheMusic)
{
    EXPECT_EQ(channel.MusicAudioSource, music);
    EXPECT_FALSE(channel.IsMusicPlaying());
    const auto calm = Clip("calm", 10);
    const auto rain = Clip("rain", 10);
    channel.PlayMusic(calm, true);
    host->StepSeconds(1);
    EXPECT_TRUE(channel.IsMusicPlaying());
    EXPECT_EQ(music->Clip(), calm);
    EXPECT_TRUE(music->Loop());
    // One second was stepped; the loose bound proves that playback moves without depending on the
    // exact frame in which it started.
    EXPECT_GT(music->Time(), 0.5f);

    channel.PlayMusic(rain, false);
    EXPECT_EQ(music->Clip(), rain);
    EXPECT_FALSE(music->Loop());
    EXPECT_EQ(music->Time(), 0.0f) << "the new music starts from its beginning";
    EXPECT_TRUE(music->IsPlaying());

    channel.StopMusic();
    EXPECT_FALSE(channel.IsMusicPlaying());
    // Stopping rewinds to the beginning, unlike pausing, which keeps the position.
    EXPECT_EQ(music->Time(), 0.0f);
}

TEST_F(AudioControllerTest, PausingOneKindOfSoundLeavesTheOthersPlaying)
{
    channel.PlayMusic(Clip("music", 10), false);
    channel.PlayCaption(Clip("voice", 10));
    channel.PlaySoundEffect(Clip("pop", 10));
    host->StepSeconds(1);

    channel.PauseMusic();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(captions->IsPlaying());
    // Taken after the pause and compared after another second of stepping, so a source that kept
    // running silently would show up as a later time.
    const float pausedAt = music->Time();
    host->StepSeconds(1);
    channel.ResumeMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Time(), pausedAt) << "resumed where it was paused";

    channel.PauseCaption();
    EXPECT_FALSE(captions->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    channel.StopSoundEffect();
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    channel.StopCaption();
    // The captions were paused part of the way through, so a position of zero shows that stopping
    // also rewinds a paused source.
    EXPECT_EQ(captions->Time(), 0.0f);
}

TEST_F(AudioControllerTest, EveryNewClipPlaysAtTheStoredVolumeWhateverWasAskedBefore)
{
    struct Case {
        const char* name;
        std::optional<float> stored;
        float expected;
    };
    const Case cases[] = {{"nothing stored", std::nullopt, 1.0f}, {"a stored volume", 0.4f, 0.4f}};
    for (const Case& test : cases) {
        // The setting is put in place before any clip plays, since the volume is expected to be
        // taken from it for each new clip. With nothing stored the expected volume is full, 1.0.
        if (test.stored)
            Engine::Settings::SetFloat(AudioController::VolumeKey, *test.stored);
        else
            Engine::Settings::DeleteKey(AudioController::VolumeKey);

        channel.PlayMusic(Clip("first", 5), true);
        // The requested 0.2 applies to the clip now playing. The next PlayMusic drops it and goes
        // back to the stored volume, 0.4 in the second case.
        channel.ChangeMusicVolume(0.2f);
        EXPECT_FLOAT_EQ(channel.MusicVolume(), 0.2f) << test.name;
        channel.PlayMusic(Clip("second", 5), true);
        EXPECT_FLOAT_EQ(music->Volume(), test.expected) << test.name;

        channel.PlaySoundEffect(Clip("pop", 1));
        channel.ChangeSoundEffectVolume(0.1f);
        EXPECT_FLOAT_EQ(effects->Volume(), 0.1f) << test.name;
        channel.PlaySoundEffect(Clip("ding", 1));
        EXPECT_FLOAT_EQ(effects->Volume(), test.expected) << test.name;

        channel.PlayCaption(Clip("voice", 1));
        channel.ChangeCaptionVolume(0.3f);
        EXPECT_FLOAT_EQ(captions->Volume(), 0.3f) << test.name;
        // Music was put back to the expected volume by its second clip, so a caption change of 0.3
        // that leaked into it would be seen here.
        EXPECT_FLOAT_EQ(music->Volume(), test.expected) << test.name << ": a caption volume is the captions' only";
        channel.PlayCaption(Clip("voice2", 1));
        EXPECT_FLOAT_EQ(captions->Volume(), test.expected) << test.name;
    }
    // The last case stored 0.4 and then changed all three volumes. The default of -1 would reveal
    // a key that had been removed.
    EXPECT_FLOAT_EQ(Engine::Settings::GetFloat(AudioController::VolumeKey, -1), 0.4f) << "nothing writes the volume";
}

// A screen that takes the music over for a while (a recording with a loop at its end) gives it back
// as it was.
TEST_F(AudioControllerTest, MusicTakenOverLoopsFromItsLoopStartAndComesBackAsItWas)
{
    const auto calm = Clip("calm", 10);
    channel.PlayMusic(calm, true);
    host->StepSeconds(2);
    // The moment is a snapshot taken before the takeover, about two seconds into the calm music,
    // and holds the clip, the position and whether it was playing.
    const Engine::AudioSource::Moment before = channel.MusicMoment();
    EXPECT_EQ(before.clip, calm);
    EXPECT_TRUE(before.playing);

    channel.PlayMusic(Clip("recording", 4), true, 3);
    host->StepSeconds(4.5f);
    // The recording lasts 4 seconds and loops from 3. After 4.5 seconds it is 0.5 past its end, so
    // it stands at 3 + 0.5 = 3.5; a loop from the beginning would stand at 0.5.
    EXPECT_NEAR(music->Time(), 3.5f, 0.06f) << "the loop goes on from its start, not from the recording's opening";
    channel.RestoreMusic(before);
    EXPECT_EQ(music->Clip(), calm);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    // The recording's loop start of 3 must not stay behind on the source, or the calm music would
    // later repeat from there.
    EXPECT_FLOAT_EQ(music->LoopStart(), 0);
    EXPECT_FLOAT_EQ(music->Time(), before.time);
}

TEST_F(AudioControllerTest, TheChannelForgetsTheMusicSourceOfADestroyedController)
{
    // The object is destroyed at once, so the channel must have dropped its pointer by the next
    // line, without a frame in between.
    app->Scene().DestroyImmediate(&controller->Object());
    EXPECT_EQ(channel.MusicAudioSource, nullptr);
    EXPECT_FALSE(channel.IsMusicPlaying());
    EXPECT_EQ(channel.MusicMoment().clip, nullptr) << "no music source, no music";
}

} // namespace
