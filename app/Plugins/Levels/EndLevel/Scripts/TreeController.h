#pragma once

#include <optional>
#include <utility>

#include "app/Scripts/SubviewController.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::EndLevelSpace {

class TreeSubview;

// Chooses the tree pictures of a module: each module of a theme grows the tree from where the
// previous one left it, and the theme's last module reaches the full tree.
class TreeController : public Sprout::SubviewController {
public:
    explicit TreeController(TreeSubview* view) : View(view) {}

    TreeSubview* View;

    void Setup(const Sprout::Module& module);
    // The pictures for the module at position (from 1) of a theme of that many modules; none for a
    // theme of more than six modules or a position of 0.
    static std::optional<std::pair<int, int>> TreeStages(int modules, int position);
};

} // namespace Sprout::Levels::EndLevelSpace
