#pragma once

#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevelView.h"
#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout::Levels::TakePictureLevelSpace {

// Nothing asks for this screen; made, it titles itself and hides the tab bar.
class TakePictureLevelState : public Sprout::State {
public:
    // Set by the template:
    TakePictureLevelView* _view = nullptr;
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
};

} // namespace Sprout::Levels::TakePictureLevelSpace
