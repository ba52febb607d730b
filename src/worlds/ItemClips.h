#pragma once
// Small reads and writes on item clips that the puzzle handlers of levels 2 and 3 share: the
// dynamic flags the handlers hang on clips (`moving`, `moved`, ...) and frames that come from the
// save, which may be anything a damaged or old save holds.

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"

namespace worlds::clips {

// The current frame of a clip; 0 without one.
inline int frameOf(const platform::MovieClipRef& clip) {
    return clip ? clip->currentFrame() : 0;
}

// Whether a frame lies in the span where a part runs: from `from` up to, not including, 10 (the
// dark ending's frame).
inline bool running(const platform::MovieClipRef& clip, int from = 4) {
    const int frame = frameOf(clip);
    return frame >= from && frame < 10;
}

// A dynamic flag of a clip; absent, null and false read false.
inline bool flag(const platform::DisplayObjectRef& clip, const char* name) {
    return clip && clip->get(name).toBoolean();
}

// Whether a dynamic field holds something (neither absent nor null).
inline bool isSet(const platform::DisplayObjectRef& clip, const char* name) {
    return clip && !clip->get(name).isNullish();
}

// A frame for a clip from a stored number: whole, at least 1 and at most the clip's last frame
// (a stored 0, a negative or a non-number shows the first frame).
inline int clampFrame(const platform::MovieClipRef& clip, double stored) {
    const int last = clip ? std::max(1, clip->totalFrames()) : 1;
    if (!std::isfinite(stored) || stored < 1) return 1;
    return static_cast<int>(std::min<double>(std::floor(stored), last));
}

}  // namespace worlds::clips
