#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelView.h"

namespace Sprout::Levels::VideoLevelSpace {

class VideoLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    VideoLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::VideoLevelSpace
