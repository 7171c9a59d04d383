/*
 * Turns a module's place in its theme into two indexes of the tree pictures, where to start and
 * where to grow to, and hands them to the view.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/TreeController.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"

namespace Sprout::Levels::EndLevelSpace {

std::optional<std::pair<int, int>> TreeController::TreeStages(int modules, int position)
{
    // For a theme of n modules, the picture reached after each module, from the bare tree.
    static const std::array<std::vector<int>, 6> reached{{
        {0, 11},
        {0, 5, 11},
        {0, 3, 5, 11},
        {0, 3, 5, 7, 11},
        {0, 3, 5, 7, 9, 11},
        {0, 1, 3, 5, 7, 9, 11},
    }};
    // A position beyond the module count is read as the last of a longer theme: 0 modules with
    // position 2 become 2 of 2, giving 5 and 11.
    modules = std::max(modules, position);
    if (position < 1 || modules > static_cast<int>(reached.size()))
        return std::nullopt;
    // The row for n modules has n + 1 entries, so position is a valid index up to n: module 3 of 4
    // gives 5 and 7.
    const std::vector<int>& stages = reached[static_cast<std::size_t>(modules - 1)];
    return std::pair{stages[static_cast<std::size_t>(position - 1)], stages[static_cast<std::size_t>(position)]};
}

void TreeController::Setup(const Sprout::Module& module)
{
    if (!View)
        return;
    std::shared_ptr<Sprout::Theme> theme = module.Theme();
    const int modules = theme ? static_cast<int>(theme->Modules.size()) : 0;
    const auto stages = TreeStages(modules, module.FilteredModuleNo);
    // The view takes -1 as out of range and shows no picture.
    View->SetTreesSprites(stages ? stages->first : -1, stages ? stages->second : -1);
}

} // namespace Sprout::Levels::EndLevelSpace
