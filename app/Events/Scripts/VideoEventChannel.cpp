/*
 * Forwards a video request and, as two separate signals, whether watching reached the end; signals
 * without a listener are dropped.
 */
#include "app/Events/Scripts/VideoEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

void VideoEventChannel::RequestVideo(const std::string& videoUrl) { RaiseIfHeard(OnVideoRequested, videoUrl); }
void VideoEventChannel::VideoWatchedUntilTheEnd() { RaiseIfHeard(OnVideoWatchedUntilTheEnd); }
void VideoEventChannel::VideoClosedBeforeTheEnd() { RaiseIfHeard(OnVideoClosedBeforeTheEnd); }

} // namespace Sprout
