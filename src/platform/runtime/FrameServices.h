#pragma once
// Step 2 of a frame: the platform services that deliver events between frames, in a fixed order —
// due timers first, then sounds that finished, then finished network requests, then the outcomes
// of finished writes of stored objects. The frame loop
// calls runFrameServices() once per frame after the queued input. The services are parts of the
// session, which stops them when it ends.

namespace platform {

void runFrameServices();

}  // namespace platform
