/*
 * Forwards requests to show the loading screen, dismiss it or start the full download, each to its
 * own event.
 */
#include "app/Events/Scripts/LoadingManagementEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

void LoadingManagementEventChannel::RequestLoad(const LoadingManagementEventArgs& args) { RaiseIfHeard(OnLoadRequested, args); }
void LoadingManagementEventChannel::RequestDismiss() { RaiseIfHeard(OnDismissRequested); }
void LoadingManagementEventChannel::RequestDownload() { RaiseIfHeard(OnDownloadRequested); }

} // namespace Sprout
