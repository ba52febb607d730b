// An animation on its parent timeline: joining a root when it is made, leaving its timeline and
// joining it again, and the setting forms that keep its place on the parent's time. (These need
// the timeline, which is itself an animation: they live above both, so Animation.cpp knows no
// timeline.)

#include <cmath>

#include "tween/Animation.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEngine.h"
#include "tween/VarsView.h"

namespace tween {

using platform::Value;

namespace {
// NaN, as from a missing or non-numeric value, becomes 0, and -0 becomes +0.
double numberOrZero(const Value& v) {
    double d = v.toNumber();
    return (d == 0 || std::isnan(d)) ? 0 : d;
}
}  // namespace

// Sets timing from the vars and adds `self`, which must be this animation's own shared pointer, to
// a root timeline at that root's current time. The frames root is used when useFrames is true.
void Animation::construct(const AnimationRef& self, double duration, const platform::ObjectRef& varsIn,
                          TweenEngine& engine) {
    vars = varsIn ? varsIn : platform::make<platform::Object>();
    // A wrapper hands over its inner vars. The view's pass over the keys tells whether a plain
    // object has the flag at all, so the usual vars cost no lookup by name here.
    if (varsView().hasWrapperKey() || vars->properties().size() != 0) {
        if (vars->get("_isQxVars").looseEquals(Value(true))) {
            if (auto inner = vars->get("vars").asObject()) vars = inner;
        }
    }
    _duration = _totalDuration = (duration == 0 || std::isnan(duration)) ? 0 : duration;
    const VarsView& v = varsView();
    _delay = numberOrZero(v[VarKey::delay]);
    _timeScale = 1;
    _time = _totalTime = 0;
    data = v[VarKey::data];
    _rawPrevTime = -1;
    engine.ensureRoots();
    SimpleTimeline* parent =
        v.isTrue(VarKey::useFrames) ? engine.rootFramesTimeline() : engine.rootTimeline();
    parent->add(self, parent->_time);
    _reversed = varsView().isTrue(VarKey::reversed);
    // Pausing comes after joining the root, because paused() changes nothing while _timeline is
    // null.
    if (varsView().isTrue(VarKey::paused)) paused(true);
}

// With no timeline the animation counts as active. Otherwise it is active only while not collected
// or paused, its timeline is active, and the raw time lies in [start, start + total duration /
// time scale). For example, start 2, total duration 3 and scale 2 give 2 up to 3.5.
bool Animation::isActive() const {
    SimpleTimeline* tl = _timeline;
    if (!tl) return true;
    if (_gc || _paused || !tl->isActive()) return false;
    double raw = tl->rawTime();
    auto* self = const_cast<Animation*>(this);
    return raw >= _startTime && raw < _startTime + self->totalDuration() / _timeScale;
}

// Unless ignoreTimeline is set, enabling an animation whose `timeline` is null re-adds it at its
// start minus delay, and disabling one that has a `timeline` removes it. Always returns false.
bool Animation::_enabled(bool enabled, bool ignoreTimeline) {
    _gc = !enabled;
    _active = enabled && !_paused && _totalTime > 0 && _totalTime < _totalDuration;
    if (!ignoreTimeline && _timeline) {
        if (enabled && !timeline) {
            _timeline->add(std::static_pointer_cast<Animation>(shared_from_this()), _startTime - _delay);
        } else if (!enabled && timeline) {
            _timeline->_remove(this, true);
        }
    }
    return false;
}

// Marks every animation up the `timeline` chain as dirty, starting at this one when includeSelf is
// true.
Animation& Animation::_uncache(bool includeSelf) {
    Animation* tl = includeSelf ? this : timeline;
    while (tl) {
        tl->_dirty = true;
        tl = tl->timeline;
    }
    return *this;
}

Animation& Animation::delay(double value) {
    // With smooth child timing, the start time moves by the change in delay: a delay going from 1
    // to 3 starts the animation 2 later.
    if (_timeline && _timeline->smoothChildTiming) startTime(_startTime + value - _delay);
    _delay = value;
    return *this;
}

Animation& Animation::duration(double value) {
    _duration = _totalDuration = value;
    _uncache(true);
    // With smooth timing, an animation part-way through is rendered again at its current total
    // time, so the start time is recomputed for the new length.
    if (_timeline && _timeline->smoothChildTiming && _time > 0 && _time < _duration && value != 0)
        totalTime(_totalTime, true);
    return *this;
}

Animation& Animation::totalTime(double value, bool suppressEvents, bool uncapped) {
    if (!_timeline) return *this;
    // Unless uncapped, a negative value counts back from the end: -1 on a total duration of 5
    // gives 4.
    if (value < 0 && !uncapped) value += totalDuration();
    if (_timeline->smoothChildTiming) {
        if (_dirty) totalDuration();
        if (value > _totalDuration && !uncapped) value = _totalDuration;
        SimpleTimeline* tl = _timeline;
        // The start time is chosen so that the parent's current time, or the pause time, maps to
        // the value. For example, parent 10, value 3 and scale 1 give start 7; reversed with a
        // total duration of 5 they give 10 - 2 = 8.
        _startTime =
            (_paused ? _pauseTime : tl->_time) - ((!_reversed ? value : _totalDuration - value) / _timeScale);
        if (!tl->_dirty) _uncache(false);
        // Each ancestor whose parent's time no longer matches its own start plus total time is
        // re-rendered so it falls back into line.
        while (tl && tl->timeline) {
            if (tl->timeline->_time != (tl->_startTime + tl->_totalTime) / tl->_timeScale)
                tl->totalTime(tl->_totalTime, true);
            tl = tl->timeline;
        }
    }
    if (_gc) _enabled(true, false);
    // Renders only when the time changes, or always for a zero duration.
    if (_totalTime != value || _duration == 0) render(value, suppressEvents, false);
    return *this;
}

Animation& Animation::timeScale(double value) {
    // 0 or NaN becomes 0.000001 so that the divisions by the time scale stay defined.
    if (value == 0 || std::isnan(value)) value = 0.000001;
    if (_timeline && _timeline->smoothChildTiming) {
        double t = !std::isnan(_pauseTime) ? _pauseTime : _timeline->_totalTime;
        // Keeps the local time at the current or paused parent time unchanged. For example, parent
        // 10, start 4 and a scale going from 1 to 2 give start 10 - 6/2 = 7, and the local time
        // stays 6.
        _startTime = t - ((t - _startTime) * _timeScale / value);
    }
    _timeScale = value;
    return _uncache(false);
}

Animation& Animation::reversed(bool value) {
    if (value != _reversed) {
        _reversed = value;
        // Without smooth timing, the total time is mirrored (1 of 5 becomes 4). With smooth timing
        // the total time is kept and totalTime moves the start time instead.
        if (_timeline && !_timeline->smoothChildTiming)
            totalTime(totalDuration() - _totalTime, true);
        else
            totalTime(_totalTime, true);
    }
    return *this;
}

Animation& Animation::paused(bool value) {
    if (value != _paused && _timeline) {
        double raw = _timeline->rawTime();
        double elapsed = raw - _pauseTime;
        if (!value && _timeline->smoothChildTiming) {
            // On resume the start moves later by the time spent paused: paused at raw 3 and
            // resumed at 5 moves it 2 later. _pauseTime is NaN while running.
            _startTime += elapsed;
            _uncache(false);
        }
        _pauseTime = value ? raw : NaN;
        _paused = value;
        _active = !value && _totalTime > 0 && _totalTime < _totalDuration;
        // A resumed, initialised animation with a nonzero duration is rendered again. Without
        // smooth timing its time is taken from the raw time.
        if (!value && elapsed != 0 && _initted && duration() != 0)
            render(_timeline->smoothChildTiming ? _totalTime : (raw - _startTime) / _timeScale, true, true);
    }
    // Resuming re-enables a collected animation even when it was not paused.
    if (_gc && !value) _enabled(true, false);
    return *this;
}

}  // namespace tween
