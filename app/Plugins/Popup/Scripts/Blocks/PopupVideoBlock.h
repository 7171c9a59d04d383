#pragma once

#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "engine/Core/Handle.h"

namespace Sprout {

class SproutVideoPlayer;

// A video that plays as soon as its popup shows. A builder has one such block and one player,
// however often the video is asked for: the last path given plays.
class PopupVideoBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::string VideoPath;

    void CreateBlock(Engine::SceneObject& parent) override;
    // Stops the video.
    void Dispose() override;

private:
    // Made with the first row; it then belongs to the popup's content and goes with it.
    Engine::Handle<SproutVideoPlayer> _videoPlayer;
};

} // namespace Sprout
