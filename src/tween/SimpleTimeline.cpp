#include "tween/SimpleTimeline.h"

#include <cmath>
#include <cstdint>

#include "tween/PropTween.h"
#include "tween/TweenEngine.h"

namespace tween {

SimpleTimeline::~SimpleTimeline() { clearChildren(); }

namespace {

// The walk is a linked list through memory the caches have not seen for a frame: ask for the
// lines a render reads ahead of time (the object's render fields, then its property records).
inline void prefetchRenderFields(const Animation* a) {
    __builtin_prefetch(a);
    __builtin_prefetch(&a->_next);
    __builtin_prefetch(&a->_onUpdate);
}

inline void prefetchRecords(const PropTween* first) {
    // A tween's first records sit next to each other, the newest (the head) last.
    const auto at = reinterpret_cast<std::uintptr_t>(first);
    __builtin_prefetch(first);
    __builtin_prefetch(reinterpret_cast<const void*>(at - sizeof(PropTween)));
    __builtin_prefetch(reinterpret_cast<const void*>(at - 2 * sizeof(PropTween)));
}

}  // namespace

void SimpleTimeline::render(double time, bool suppressEvents, bool force) {
    _totalTime = _time = _rawPrevTime = time;
    // The next child is taken before the current one renders, so a child may remove itself (or
    // be removed) during its render. Removed children stay alive until the frame ends (the
    // engine defers their release), and keep their own links, so the walk goes on safely.
    Animation* child = _first.get();
    if (child) prefetchRenderFields(child);
    while (child) {
        Animation* next = child->hotNext();
        if (next) {
            // `next` was asked for one step ago: now its records and the child after it.
            if (next->_firstPT) prefetchRecords(next->_firstPT);
            if (Animation* after = next->hotNext()) prefetchRenderFields(after);
        }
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
