#include "tween/SimpleTimeline.h"

#include <cmath>

#include "tween/TweenEngine.h"

namespace tween {

SimpleTimeline::~SimpleTimeline() { clearChildren(); }

void SimpleTimeline::render(double time, bool suppressEvents, bool force) {
    _totalTime = _time = _rawPrevTime = time;
    // The next child is taken before the current one renders, so a child may remove itself (or
    // be removed) during its render. Removed children stay alive until the frame ends (the
    // engine defers their release), and keep their own links, so the walk goes on safely.
    Animation* child = _first.get();
    while (child) {
        Animation* next = child->hotNext();
        if (child->_active || (child->_startTime <= time && !child->_paused)) {
            if (!child->_reversed) {
                child->render((time - child->_startTime) * child->_timeScale, suppressEvents, force);
            } else {
                double total = child->_dirty ? child->totalDuration() : child->_totalDuration;
                child->render(total - (time - child->_startTime) * child->_timeScale, suppressEvents, force);
            }
        }
        child = next;
    }
}

SimpleTimeline& SimpleTimeline::add(const AnimationRef& child, double position) {
    if (std::isnan(position)) position = 0;
    child->_startTime = position + child->_delay;
    if (child->_paused && child->_timeline != this)
        child->_pauseTime = child->_startTime + (rawTime() - child->_startTime) / child->_timeScale;
    if (child->timeline) child->timeline->_remove(child.get(), true);
    child->_timeline = child->timeline = this;
    if (child->_gc) child->_enabled(true, true);
    child->_prev = _last;
    child->_next = nullptr;
    if (_last) _last->_next = child;
    else _first = child;
    _last = child.get();
    if (timeline) _uncache(true);
    return *this;
}

SimpleTimeline& SimpleTimeline::insert(const AnimationRef& child, double position) {
    return add(child, std::isnan(position) ? 0 : position);
}

SimpleTimeline& SimpleTimeline::_remove(Animation* child, bool skipDisable) {
    if (child->timeline != this) return *this;
    if (!skipDisable) child->_enabled(false, true);
    child->timeline = nullptr;
    // The list's reference moves to the engine, which releases it after the frame's walk.
    AnimationRef owned = child->_prev ? child->_prev->_next : _first;
    if (child->_prev) child->_prev->_next = child->_next;
    else _first = child->_next;
    if (child->_next) child->_next->_prev = child->_prev;
    else _last = child->_prev;
    TweenEngine::instance().releaseLater(std::move(owned));
    if (timeline) _uncache(true);
    return *this;
}

void SimpleTimeline::clearChildren() {
    // Iteratively, so a long list does not recurse through the `_next` chain on destruction.
    AnimationRef child = std::move(_first);
    _last = nullptr;
    while (child) {
        child->timeline = nullptr;
        child->_prev = nullptr;
        AnimationRef next = std::move(child->_next);
        child = std::move(next);
    }
}

}  // namespace tween
