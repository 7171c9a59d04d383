#pragma once

#include <memory>

namespace Sprout {

class PopupEventChannel;

// Describes one popup, block by block, and asks the popup controller to show it.
class PopupRequestor : public std::enable_shared_from_this<PopupRequestor> {
public:
    // Shows the loading spinner instead of blocks.
    bool IsLoadingPopup = false;
    // Vertical spacing between blocks on the panel.
    float Spacing = 15;
    // Preferred width of the panel's content.
    float Width = 600;

    // The channel every builder requests and dismisses through; set by the popup controller.
    static inline PopupEventChannel* PopupEvenChannel = nullptr;

    PopupRequestor& WithLoading();
};

} // namespace Sprout
