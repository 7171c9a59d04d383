/*
 * Forwards popup requests and dismissals, and builds the loading popup itself so that its caller
 * needs no requestor.
 */
#include "app/Events/Scripts/PopupEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"
#include "app/Plugins/Popup/Scripts/A.h"

namespace Sprout {

void PopupEventChannel::Request(const std::shared_ptr<PopupRequestor>& args) { RaiseIfHeard(OnPopupRequested, args); }

void PopupEventChannel::RequestLoading()
{
    // Tested before building, so no popup is made when nobody would show it.
    if (!OnPopupRequested.HasSubscribers())
        return;
    auto loading = A::Popup();
    loading->WithLoading();
    OnPopupRequested.Raise(loading);
}

void PopupEventChannel::Dismiss() { RaiseIfHeard(OnDismissRequested); }

} // namespace Sprout
