#pragma once

#include "app/Scripts/State.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelView.h"

namespace Sprout::Levels::TakePictureLevelSpace {

class TakePictureLevelState : public Sprout::State {
public:
    // Set by the template:
    TakePictureLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::TakePictureLevelSpace
