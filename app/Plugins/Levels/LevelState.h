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
};

} // namespace Sprout
