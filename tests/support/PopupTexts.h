#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"

namespace Testing {

// The text of a popup's first block of that kind (a PopupTitleBlock or a PopupDescriptionBlock),
// empty when there is no popup or no such block.
template <class TBlock>
std::string PopupText(const std::shared_ptr<Sprout::PopupRequestor>& popup)
{
    if (!popup)
        return {};
    for (const auto& block : popup->Blocks) {
        if (auto found = std::dynamic_pointer_cast<TBlock>(block))
            return found->Text;
    }
    return {};
}

inline std::string PopupTitle(const std::shared_ptr<Sprout::PopupRequestor>& popup) { return PopupText<Sprout::PopupTitleBlock>(popup); }
inline std::string PopupDescription(const std::shared_ptr<Sprout::PopupRequestor>& popup)
{
    return PopupText<Sprout::PopupDescriptionBlock>(popup);
}

} // namespace Testing
