#pragma once
// Step 2 of a frame: the platform services that deliver events between frames, in a fixed order —
// due timers first, then sounds that finished, then finished network requests. The frame loop
// calls runFrameServices() once per frame after the queued input.

namespace platform {

void runFrameServices();
// Stops every timer, sound and transfer and forgets them (end of a run, tests).
void resetFrameServices();

}  // namespace platform
