/*
 * Keeps a mute flag and carries it to the video player and to the button's picture, once at Awake
 * and again after each click.
 */
#include "app/Plugins/VideoPlayer/Scripts/VolumeController.h"

#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Video {

void VolumeController::Awake()
{
    if (!_videoPlayer)
        Engine::Log::Error("VolumeController has no video player");
    // With the switch hidden no click is listened for, and Apply runs only once, below.
    if (hideVolume) {
        if (_volumeButton)
            _volumeButton->Object().SetActive(false);
        if (_volumeImage)
            _volumeImage->Object().SetActive(false);
    } else if (_volumeButton) {
        Listen(_volumeButton->OnClick, [this] {
            _isMuted = !_isMuted;
            Apply();
        });
    }
    Apply();
}

void VolumeController::Apply()
{
    if (_volumeImage)
        _volumeImage->SetSprite(_isMuted ? _muteSprite : _volumeSprite);
    if (_videoPlayer)
        _videoPlayer->SetMuted(_isMuted);
}

} // namespace Sprout::Video
