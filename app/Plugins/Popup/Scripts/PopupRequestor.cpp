#include "app/Plugins/Popup/Scripts/PopupRequestor.h"

namespace Sprout {

PopupRequestor& PopupRequestor::WithLoading()
{
    IsLoadingPopup = true;
    return *this;
}

} // namespace Sprout
