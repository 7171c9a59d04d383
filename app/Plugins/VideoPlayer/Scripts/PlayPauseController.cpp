/*
 * Passes play, pause and stop on to the video player and records the last of them in IsPlaying. A
 * press of the button picks Pause or Play by that flag. The flag follows these calls, not the
 * player's own state, so a clip that ends by itself leaves it set until Pause or Stop.
 */
#include "app/Plugins/VideoPlayer/Scripts/PlayPauseController.h"

#include "engine/Core/Log.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Video {

void PlayPauseController::Awake()
{
    if (!_videoPlayer)
        Engine::Log::Error("PlayPauseController has no video player");
    if (_playPauseButton)
        Listen(_playPauseButton->OnClick, [this] { IsPlaying ? Pause() : Play(); });
}

void PlayPauseController::Play()
{
    if (_playPauseImage)
        _playPauseImage->SetSprite(_pauseSprite);
    if (_videoPlayer)
        _videoPlayer->Play();
    IsPlaying = true;
}

void PlayPauseController::Pause()
{
    if (_playPauseImage)
        _playPauseImage->SetSprite(_playSprite);
    if (_videoPlayer)
        _videoPlayer->Pause();
    IsPlaying = false;
}

void PlayPauseController::Stop()
{
    if (_videoPlayer)
        _videoPlayer->Stop();
    IsPlaying = false;
}

} // namespace Sprout::Video
