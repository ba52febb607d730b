#pragma once
// The common frame of a running tween: between its start and end, already started and
// initialised, no update callback, a power ease. Only the ratio and the property writes remain,
// so the timeline's walk runs it in place of the full render.

#include "tween/Animation.h"
#include "tween/Ease.h"
#include "tween/PropTween.h"

namespace tween {

// Writes the properties of `a` at `ratio`: the compact field writes when there are some, else
// through the records. Plain fields are stored without reading them first: a store does not wait
// for its line, where a load (to skip an unchanged value) would stall the walk on every target
// the prefetch has not brought in yet.
[[gnu::always_inline]] inline void writeProperties(Animation& a, double ratio) {
    if (const unsigned n = a._fieldWrites) {
        for (unsigned i = 0; i < n; ++i) *a._fields[i].field = a._fields[i].c * ratio + a._fields[i].s;
    } else {
        for (PropTween* pt = a._firstPT; pt; pt = pt->_next) pt->write(pt->c * ratio + pt->s);
    }
}

// Renders `a` at local `time` when the frame is a common running frame; false (and nothing
// done) otherwise.
[[gnu::always_inline]] inline bool renderRunningFrame(Animation& a, double time) {
    if (!(a._plainFrames && a._easeType && time >= 1e-7 && time < a._duration && a._active && a._initted &&
          !a._hasOnUpdate && a._time != 0 && a._time != time))
        return false;
    a._totalTime = a._time = time;
    writeProperties(a, a.ratio = Ease::powerRatio(a._easeType, a._easePower, time / a._duration));
    return true;
}

}  // namespace tween
