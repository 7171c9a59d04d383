/*
 * Puts the block's single video player into the popup and starts it, reusing a player that is
 * still alive and closing it on Dispose.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupVideoBlock.h"

#include "app/Plugins/VideoPlayer/Scripts/SproutVideoPlayer.h"

namespace Sprout {

void PopupVideoBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutVideoPlayer* player = _videoPlayer.Get();
    if (player) {
        // When the same block is in the list twice, the second call moves the player here instead
        // of making another.
        player->Object().SetParent(&parent);
    } else {
        player = CreateFromTemplate<SproutVideoPlayer>(Template, parent, "PopupVideoBlock");
        if (!player)
            return;
        _videoPlayer = player;
    }
    player->Rect().SetLocalScale({1, 1});
    player->SetVideoUrl(VideoPath);
    player->Play();
    player->ScheduleHideControls();
}

void PopupVideoBlock::Dispose()
{
    if (SproutVideoPlayer* player = _videoPlayer.Get())
        player->Close();
}

} // namespace Sprout
