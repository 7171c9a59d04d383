#pragma once

#include <functional>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"

namespace Sprout {

// Two segments with an action each; one of them is selected shortly after the popup shows.
class PopupSegmentedControlBlock : public PopupBaseBlock {
public:
    static inline Engine::Template Template;

    std::string Choice1Text;
    std::string Choice2Text;
    // The segment selected at display: 0 or 1 (any other value selects none of the two).
    int DefaultValue = 0;
    std::function<void()> Choice1Action;
    std::function<void()> Choice2Action;

    void CreateBlock(Engine::SceneObject& parent) override;
};

} // namespace Sprout
