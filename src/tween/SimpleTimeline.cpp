#include "tween/SimpleTimeline.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "tween/PropTween.h"
#include "tween/RunningFrame.h"
#include "tween/TweenEngine.h"

namespace tween {

SimpleTimeline::~SimpleTimeline() {
    clearChildren();
}

namespace {

// The walk goes through memory the caches have not seen for a frame: ask for the lines a render
// reads ahead of time (the animation's render line, then its property records, then its target).
inline void prefetchRenderFields(const Animation* a) {
    __builtin_prefetch(&a->_startTime, 1);
    __builtin_prefetch(&a->_fields.back());
}

inline void prefetchRecords(const PropTween* first) {
    // A tween's first records sit next to each other, the newest (the head) last.
    const auto at = reinterpret_cast<std::uintptr_t>(first);
    __builtin_prefetch(first);
    __builtin_prefetch(reinterpret_cast<const void*>(at - sizeof(PropTween)));
    __builtin_prefetch(reinterpret_cast<const void*>(at - 2 * sizeof(PropTween)));
}

// What a tween writes: the fields of its compact copy, else the target of its newest record (its
// first lines after the object header, where display objects keep position and alpha).
inline void prefetchTarget(const Animation* a) {
    if (a->_fieldWrites) {
        __builtin_prefetch(a->_fields[0].field, 1);
        __builtin_prefetch(a->_fields[a->_fieldWrites - 1].field, 1);
        return;
    }
    if (!a->_firstPT || !a->_firstPT->t) return;
    const auto at = reinterpret_cast<std::uintptr_t>(a->_firstPT->t);
    __builtin_prefetch(reinterpret_cast<const void*>(at + 64), 1);
    __builtin_prefetch(reinterpret_cast<const void*>(at + 128), 1);
}

}  // namespace

std::size_t SimpleTimeline::nextInWalk(std::size_t from) const {
    while (from < walk_.size() && !walk_[from]) ++from;
    return from;
}

void SimpleTimeline::render(double time, bool suppressEvents, bool force) {
    _totalTime = _time = _rawPrevTime = time;
    // The next child is chosen before the current one renders, so a child may remove itself (or
    // be removed) during its render; the chosen one renders even when the current child removed
    // it (removed children stay alive until the outermost walk has passed them, or until the frame
    // ends: the engine defers their release).
    // Children added during the walk are reached unless the walk was at its last child. A
    // clear of the children (engine reset) ends the walk.
    // The walk's flags and the engine's count of walks are put back on every way out, an error
    // included; only the outer walk of this timeline ends its flags.
    struct WalkEnd {
        SimpleTimeline& timeline;
        TweenEngine& engine;
        const bool outer;
        WalkEnd(SimpleTimeline& t, TweenEngine& e) : timeline(t), engine(e), outer(!t.walking_) {
            timeline.walking_ = true;
            ++engine.walkDepth;
        }
        WalkEnd(const WalkEnd&) = delete;
        WalkEnd& operator=(const WalkEnd&) = delete;
        ~WalkEnd() {
            --engine.walkDepth;
            if (!outer) return;
            timeline.walking_ = timeline.walkCleared_ = false;
            timeline.squeezeWalk();
        }
    } walkEnd{*this, TweenEngine::current()};
    TweenEngine& engine = walkEnd.engine;
    // Only the outermost walk may let go of what it passed: an enclosing walk may hold any child.
    const bool releasing = engine.walkDepth == 1;
    constexpr std::size_t kFieldsAhead = 8, kRecordsAhead = 4, kTargetAhead = 2;
    std::size_t i = nextInWalk(0);
    for (std::size_t k = i; k < std::min(walk_.size(), i + kFieldsAhead); ++k)
        if (walk_[k]) prefetchRenderFields(walk_[k]);
    Animation* child = i < walk_.size() ? walk_[i] : nullptr;
    while (child) {
        const std::size_t n = nextInWalk(i + 1);
        Animation* next = n < walk_.size() ? walk_[n] : nullptr;
        if (n + kFieldsAhead < walk_.size() && walk_[n + kFieldsAhead])
            prefetchRenderFields(walk_[n + kFieldsAhead]);
        if (n + kRecordsAhead < walk_.size())
            if (const Animation* soon = walk_[n + kRecordsAhead];
                soon && !soon->_fieldWrites && soon->_firstPT)
                prefetchRecords(soon->_firstPT);
        if (n + kTargetAhead < walk_.size())
            if (const Animation* soon = walk_[n + kTargetAhead]) prefetchTarget(soon);
        if (child->_active || (child->_startTime <= time && !child->_paused)) {
            if (!child->_reversed) {
                const double local = (time - child->_startTime) * child->_timeScale;
                if (force || !renderRunningFrame(*child, local)) child->render(local, suppressEvents, force);
            } else {
                double total = child->_dirty ? child->totalDuration() : child->_totalDuration;
                child->render(total - (time - child->_startTime) * child->_timeScale, suppressEvents, force);
            }
            if (!walkCleared_ && releasing && engine.hasReleases()) engine.releasePassed(next);
            // (A release may run destructors that reset the engine: the walk ends there too.)
            if (walkCleared_) break;
        }
        child = next;
        i = n;
    }
}

void SimpleTimeline::squeezeWalk() {
    if (walking_ || holes_ < 64 || holes_ * 2 < walk_.size()) return;
    std::size_t kept = 0;
    for (Animation* a : walk_)
        if (a) {
            a->_walkIndex = static_cast<std::uint32_t>(kept);
            walk_[kept++] = a;
        }
    walk_.resize(kept);
    holes_ = 0;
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
    child->_walkIndex = static_cast<std::uint32_t>(walk_.size());
    walk_.push_back(child.get());
    if (_last)
        _last->_next = child;
    else
        _first = child;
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
    assert(child->_walkIndex < walk_.size() && walk_[child->_walkIndex] == child);
    walk_[child->_walkIndex] = nullptr;
    ++holes_;
    // The list's reference moves to the engine, which releases it after the frame's walk.
    AnimationRef owned = child->_prev ? child->_prev->_next : _first;
    if (child->_prev)
        child->_prev->_next = child->_next;
    else
        _first = child->_next;
    if (child->_next)
        child->_next->_prev = child->_prev;
    else
        _last = child->_prev;
    TweenEngine::current().releaseLater(std::move(owned));
    if (timeline) _uncache(true);
    squeezeWalk();
    return *this;
}

void SimpleTimeline::clearChildren() {
    walk_.clear();
    holes_ = 0;
    // During a walk (an engine reset from a callback) the walk ends after the current child,
    // which, like any removed child, stays alive until the frame ends.
    if (walking_) walkCleared_ = true;
    // Iteratively, so a long list does not recurse through the `_next` chain on destruction.
    AnimationRef child = std::move(_first);
    _last = nullptr;
    while (child) {
        child->timeline = nullptr;
        child->_prev = nullptr;
        AnimationRef next = std::move(child->_next);
        if (walking_) TweenEngine::current().releaseLater(std::move(child));
        child = std::move(next);
    }
}

}  // namespace tween
