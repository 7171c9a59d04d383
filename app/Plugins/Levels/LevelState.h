#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Scripts/State.h"

namespace NavigationBarNamespace {
class NavigationBar;
}

namespace Sprout {

class LevelData;

// The screen of a level; every level type's screen derives from it. One screen object serves every
// level of its type: the level that shows it sets the callbacks anew each time.
//
// A visit's timed work ends with the visit: the routines, tweens and delayed calls that the
// screen's state, view, subviews and controllers start (owned by a component of the screen, or
// without an owner animating one of its objects) stop when the screen leaves (parked or destroyed)
// and before a level prepares it for its next visit, so that nothing of one visit runs during the
// next or behind another screen. Controllers, being plain objects, run theirs through their
// subview (`View->Invoke`, `View->StartRoutine`, `SetOwner(View)`).
class LevelState : public State {
public:
    // Set by the template:
    NavigationBarNamespace::NavigationBar* _navigationBar = nullptr;

    // Raised by the screen when the child has finished the level, with the points gained.
    std::function<void(int)> OnCompleted;
    // Raised by the navigation bar's close button.
    std::function<void()> OnClosed;

    // The close button raises OnClosed.
    void Initiliaze() override;
    // Levels show no tab bar.
    void ViewWillAppear() override;

    void SetNavigationTitleKey(const std::string& key, bool isUppercase = false, std::vector<std::string> args = {});
    // The level's own title: its prefix + "_title".
    void SetNavigationTitleKey(const LevelData& data, bool isUppercase = false, std::vector<std::string> args = {});

    // Stops the timed work of the visit under way.
    void EndVisit();

protected:
    void OnDisable() override { EndVisit(); }
};

} // namespace Sprout
