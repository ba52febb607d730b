/*
 * Extends Tween with repeat, yoyo, repeat delay and event dispatch. Constructing a tween registers
 * the engine's plugin set once per session, reads the repeat settings from vars and, when any
 * listener key is truthy, adds the vars functions as listeners. render maps a parent time to a
 * cycle and a local time within it, computes the eased ratio, writes every property record, and
 * then raises update, repeat and completion notifications. The time, progress and duration
 * accessors convert between local and total time using one cycle length, duration + repeatDelay.
 * totalDuration() recomputes its cached total only while _dirty is set.
 */
#include "tween/TweenPlus.h"

#include <cmath>

#include "platform/core/Session.h"
#include "tween/AutoAlphaPlugin.h"
#include "tween/BevelFilterPlugin.h"
#include "tween/BezierThroughPlugin.h"
#include "tween/BlurFilterPlugin.h"
#include "tween/ColorMatrixFilterPlugin.h"
#include "tween/ColorTransformPlugin.h"
#include "tween/DropShadowFilterPlugin.h"
#include "tween/EndArrayPlugin.h"
#include "tween/FrameLabelPlugin.h"
#include "tween/GlowFilterPlugin.h"
#include "tween/HexColorsPlugin.h"
#include "tween/RemoveTintPlugin.h"
#include "tween/RoundPropsPlugin.h"
#include "tween/ShortRotationPlugin.h"
#include "tween/SimpleTimeline.h"
#include "tween/TweenEvent.h"
#include "tween/TweenPlugin.h"
#include "tween/VarsView.h"
#include "tween/VisiblePlugin.h"
#include "tween/VolumePlugin.h"

namespace tween {

using platform::ObjectRef;
using platform::Value;

namespace {

struct ListenerKey {
    VarKey key;
    const char* type;
};
// vars keys whose functions become listeners, with the event type they listen to.
constexpr ListenerKey kListenerLookup[] = {{VarKey::onCompleteListener, TweenEvent::COMPLETE},
                                           {VarKey::onUpdateListener, TweenEvent::UPDATE},
                                           {VarKey::onStartListener, TweenEvent::START},
                                           {VarKey::onRepeatListener, TweenEvent::REPEAT},
                                           {VarKey::onReverseCompleteListener, TweenEvent::REVERSE_COMPLETE}};

// Zero, or a value whose toNumber is NaN, gives 0.
double repeatDelayOrZero(const Value& v) {
    double d = v.toNumber();
    return (d == 0 || std::isnan(d)) ? 0 : d;
}

}  // namespace

namespace {
// Whether this session has registered the engine's plugins.
struct PluginsActivated {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Engine;
    bool done = false;
};
}  // namespace

// The flag is set before activating, so every later call in this session returns at once.
void TweenPlus::initClass() {
    bool& done = platform::Session::current().part<PluginsActivated>().done;
    if (done) return;
    done = true;
    // The engine's plugin set, in registration-list order (registered from the last to the first,
    // so of two classes with one key the earlier would win; all keys differ).
    TweenPlugin::activate({
        TweenPlugin::classOf<AutoAlphaPlugin>(),      TweenPlugin::classOf<EndArrayPlugin>(),
        TweenPlugin::classOf<FramePlugin>(),          TweenPlugin::classOf<RemoveTintPlugin>(),
        TweenPlugin::classOf<TintPlugin>(),           TweenPlugin::classOf<VisiblePlugin>(),
        TweenPlugin::classOf<VolumePlugin>(),         TweenPlugin::classOf<BevelFilterPlugin>(),
        TweenPlugin::classOf<BezierPlugin>(),         TweenPlugin::classOf<BezierThroughPlugin>(),
        TweenPlugin::classOf<BlurFilterPlugin>(),     TweenPlugin::classOf<ColorMatrixFilterPlugin>(),
        TweenPlugin::classOf<ColorTransformPlugin>(), TweenPlugin::classOf<DropShadowFilterPlugin>(),
        TweenPlugin::classOf<FrameLabelPlugin>(),     TweenPlugin::classOf<GlowFilterPlugin>(),
        TweenPlugin::classOf<HexColorsPlugin>(),      TweenPlugin::classOf<RoundPropsPlugin>(),
        TweenPlugin::classOf<ShortRotationPlugin>(),
    });
}

// Registering the plugins first ensures the tween's vars keys can resolve to plugin classes.
TweenPlusRef TweenPlus::to(const ObjectRef& target, double duration, const ObjectRef& vars) {
    initClass();
    return makeTween<TweenPlus>(target, duration, vars);
}

void TweenPlus::readRepeatVars() {
    const VarsView& v = varsView();
    // Any value that looseEquals treats as equal to true turns yoyo on.
    _yoyo = v[VarKey::yoyo].looseEquals(Value(true));
    // A repeat of −1 means endless, as totalDuration shows.
    _repeat = platform::toInt32(v[VarKey::repeat].toNumber());
    _repeatDelay = repeatDelayOrZero(v[VarKey::repeatDelay]);
}

void TweenPlus::constructTween(const TweenRef& self, const ObjectRef& target, double duration,
                               const ObjectRef& varsIn) {
    initClass();
    Tween::constructTween(self, target, duration, varsIn);
    readRepeatVars();
    // This forces totalDuration() to recompute with the repeat values just read.
    _dirty = true;
    const VarsView& v = varsView();
    bool anyListener = false;
    // A truthy value is enough here, but _initDispatcher adds only the values that are functions.
    for (const auto& l : kListenerLookup) anyListener = anyListener || v[l.key].toBoolean();
    if (anyListener) {
        _initDispatcher();
        // A zero-length, undelayed, immediately rendered tween reports its update and completion
        // at construction. These events reach only listeners that were actually added.
        if (_duration == 0 && _delay == 0 && varsView()[VarKey::immediateRender].toBoolean()) {
            dispatchTweenEvent(TweenEvent::UPDATE);
            dispatchTweenEvent(TweenEvent::COMPLETE);
        }
    }
}

bool TweenPlus::_initDispatcher() {
    bool added = false;
    const VarsView& v = varsView();
    for (const auto& l : kListenerLookup) {
        if (auto fn = v[l.key].asFunction()) {
            hasDispatcher_ = true;
            // Listeners are added without capture, at priority 0, with a weak reference. This
            // calls the base class directly, so listeners coming from vars do not set
            // _hasUpdateListener.
            EventDispatcher::addEventListener(l.type, fn, false, 0, true);
            added = true;
        }
    }
    return added;
}

void TweenPlus::addEventListener(const std::string& type, const platform::FunctionRef& listener,
                                 bool useCapture, int priority, bool useWeakReference) {
    hasDispatcher_ = true;
    // Only a listener added here turns on the per-render UPDATE dispatch in render.
    if (type == TweenEvent::UPDATE) _hasUpdateListener = true;
    EventDispatcher::addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void TweenPlus::dispatchTweenEvent(const char* type) {
    // No event object is created until some listener has been added.
    if (hasDispatcher_) dispatchEvent(std::make_shared<TweenEvent>(type));
}

void TweenPlus::onTweenEvent(TweenEventKind kind) {
    switch (kind) {
        case TweenEventKind::Start:
            dispatchTweenEvent(TweenEvent::START);
            break;
        case TweenEventKind::Complete:
            dispatchTweenEvent(TweenEvent::COMPLETE);
            break;
        case TweenEventKind::ReverseComplete:
            dispatchTweenEvent(TweenEvent::REVERSE_COMPLETE);
            break;
    }
}

void TweenPlus::render(double time, bool suppressEvents, bool force) {
    // A zero-length repeating tween that is not yet initialised is invalidated first, which
    // rereads its repeat vars.
    if (!_initted && _duration == 0 && varsView()[VarKey::repeat].toBoolean()) invalidate();
    const double totalDur = !_dirty ? _totalDuration : totalDuration();
    const double prevTime = _time;
    const double prevTotalTime = _totalTime;
    const int prevCycle = _cycle;
    RenderPass pass;
    pass.force = force;

    // At or past the end, the total time is clamped and the cycle becomes _repeat. With yoyo and
    // an odd final cycle (repeat 1), the tween ends at its start: _time 0 and ratio 0.
    if (time >= totalDur) {
        _totalTime = totalDur;
        _cycle = _repeat;
        const bool atStart = _yoyo && (_cycle & 1) != 0;
        _time = atStart ? 0 : _duration;
        // An ease flagged _calcEnd supplies its own end ratio. Otherwise the ratio is exactly 0 or
        // 1.
        ratio = _ease->_calcEnd ? _ease->getRatio(atStart ? 0 : 1) : (atStart ? 0 : 1);
        renderEndRegion(time, suppressEvents, pass);
    } else if (time < 1e-7) {
        _cycle = 0;
        renderStartRegion(time, prevTotalTime, pass);
    } else {
        _totalTime = _time = time;
        if (_repeat != 0) {
            // Example with duration 2 and repeatDelay 1: time 4.5 gives cycles 1.5, cycle 1 and
            // _time 1.5, or 0.5 under yoyo. Time 3 gives cycles exactly 1, so the cycle drops to 0
            // and _time 3 is clamped to 2, holding the end values during the repeat delay.
            const double cycleDuration = _duration + _repeatDelay;
            const double cycles = _totalTime / cycleDuration;
            _cycle = platform::toInt32(cycles);
            // A boundary belongs to the end of the earlier cycle.
            if (_cycle != 0 && _cycle == cycles) --_cycle;
            _time = _totalTime - _cycle * cycleDuration;
            if (_yoyo && (_cycle & 1) != 0) _time = _duration - _time;
            if (_time > _duration)
                _time = _duration;
            else if (_time < 0)
                _time = 0;
        }
        if (_duration == 0) {
            // A zero-length cycle (only its repeat delays take time) shows its end values.
            ratio = (_yoyo && (_cycle & 1) != 0) ? 0 : 1;
        } else if (_easeType) {
            // A set _easeType takes the Ease::powerRatio path, using _easePower, instead of
            // calling the ease object.
            ratio = Ease::powerRatio(_easeType, _easePower, _time / _duration);
        } else {
            ratio = _ease->getRatio(_time / _duration);
        }
    }

    // With the local time, the cycle and force all unchanged, no record is rewritten.
    if (prevTime == _time && !pass.force && prevCycle == _cycle) {
        // Still inside a repeat delay: the values hold, the update callback still runs.
        if (prevTotalTime != _totalTime && _onUpdate && !suppressEvents)
            callWithParams(_onUpdate, VarKey::onUpdate);
        return;
    }
    // If initialising on render fails, nothing is rendered.
    if (!_initted && !initOnRender(pass)) return;
    if (!_active && !_paused && _time != prevTime && time >= 0) _active = true;
    // Start handling runs only on a render that leaves total time 0.
    if (prevTotalTime == 0) startOnRender(time, suppressEvents, pass);
    // Each record gets s + c × ratio: s 10, c 15 and ratio 0.4 write 16.
    for (PropTween* pt = _firstPT; pt; pt = pt->_next) pt->write(pt->c * ratio + pt->s);

    if (_onUpdate) {
        // For negative times the startAt values are rendered at most once: here when there is an
        // _onUpdate, or in the listener branch below only when there is none.
        if (time < 0 && _startAt && _startTime != 0) renderStartAt(time, suppressEvents, pass.force);
        if (!suppressEvents && (_totalTime != prevTotalTime || pass.isComplete))
            callWithParams(_onUpdate, VarKey::onUpdate);
    }
    if (_hasUpdateListener) {
        if (time < 0 && _startAt && !_onUpdate && _startTime != 0)
            renderStartAt(time, suppressEvents, pass.force);
        if (!suppressEvents) dispatchTweenEvent(TweenEvent::UPDATE);
    }
    // Crossing into another cycle fires onRepeat and REPEAT unless events are suppressed or _gc is
    // set.
    if (_cycle != prevCycle && !suppressEvents && !_gc) {
        callVarsCallback(VarKey::onRepeat);
        dispatchTweenEvent(TweenEvent::REPEAT);
    }
    finishRender(time, suppressEvents, pass, _hasUpdateListener, true);
}

TweenPlus& TweenPlus::updateTo(const ObjectRef& newVars, bool resetDuration) {
    // The ratio is taken before the vars change, because the rescaling below depends on it.
    const double curRatio = ratio;
    auto self = selfAs<Animation>();
    // When resetting the duration, a tween whose start lies in the past restarts at the parent's
    // current time.
    if (resetDuration && _timeline && _startTime < _timeline->_time) {
        _startTime = _timeline->_time;
        _uncache(false);
        if (_gc)
            _enabled(true, false);
        else
            _timeline->insert(self, _startTime - _delay);
    }
    // Each dynamic slot of newVars overwrites the same-named entry in vars.
    if (newVars)
        for (auto& slot : newVars->dynamicSlots()) vars->set(slot->name, slot->value);
    if (_initted) {
        if (resetDuration) {
            // Clearing _initted lets the next render rebuild the records from the new vars.
            _initted = false;
        } else {
            if (_gc) _enabled(true, false);
            if (_notifyPluginsOfEnabled && _firstPT) _onPluginEvent("_onDisable", *this);
            // A ratio of exactly 1 (possible before the end under some eases) takes the same path
            // as the end: rescaling by 1 / (1 - ratio) would divide by zero.
            if (_time / _duration > 0.998 || curRatio == 1) {
                const double prevTime = _time;
                render(0, true, false);
                _initted = false;
                render(prevTime, true, false);
            } else if (_time > 0) {
                _initted = false;
                _init();
                // The records are rescaled so the ratio still to come reaches the new end. At
                // ratio 0.5, a record with s 50 and c 50 gets inv 2, c 100 and s 0. It then writes
                // 50 now and 100 at ratio 1.
                const double inv = 1 / (1 - curRatio);
                for (PropTween* pt = _firstPT; pt; pt = pt->_next) {
                    const double end = pt->s + pt->c;
                    pt->c *= inv;
                    pt->s = end - pt->c;
                }
            }
        }
    }
    return *this;
}

Animation& TweenPlus::invalidate() {
    // Repeat vars, the update-listener flag and the vars listeners are refreshed before the base
    // invalidation.
    readRepeatVars();
    _hasUpdateListener = false;
    _initDispatcher();
    _uncache(true);
    return Tween::invalidate();
}

Animation& TweenPlus::progress(double value, bool suppressEvents) {
    // In an odd yoyo cycle progress is mirrored. With duration 2, delay 1 and cycle 1, a progress
    // of 0.25 becomes 0.75, giving total time 1.5 + 3 = 4.5.
    if (_yoyo && (_cycle & 1) != 0) value = 1 - value;
    return totalTime(duration() * value + _cycle * (_duration + _repeatDelay), suppressEvents);
}

double TweenPlus::totalProgress() {
    return _totalTime / totalDuration();
}

Animation& TweenPlus::totalProgress(double value, bool suppressEvents) {
    return totalTime(totalDuration() * value, suppressEvents);
}

Animation& TweenPlus::time(double value, bool suppressEvents) {
    if (_dirty) totalDuration();
    // The local time is clamped to one cycle, mirrored in odd yoyo cycles, and offset by the
    // cycles already done.
    if (value > _duration) value = _duration;
    if (_yoyo && (_cycle & 1) != 0)
        value = (_duration - value) + _cycle * (_duration + _repeatDelay);
    else if (_repeat != 0)
        value = value + _cycle * (_duration + _repeatDelay);
    return totalTime(value, suppressEvents);
}

double TweenPlus::totalDuration() {
    if (_dirty) {
        // Example: duration 2, repeat 2 and delay 1 give 2 × 3 + 1 × 2 = 8. A repeat of −1 uses a
        // very large constant in place of infinity.
        _totalDuration = _repeat == -1 ? 999999999999.0 : _duration * (_repeat + 1) + _repeatDelay * _repeat;
        _dirty = false;
    }
    return _totalDuration;
}

Animation& TweenPlus::totalDuration(double value) {
    if (_repeat == -1) return *this;
    // This is the inverse of the formula above: 8 with repeat 2 and delay 1 gives (8 − 2) / 3 = 2.
    // Endless tweens ignore the call.
    return duration((value - _repeat * _repeatDelay) / (_repeat + 1));
}

TweenPlus& TweenPlus::repeat(int value) {
    _repeat = value;
    _uncache(true);
    return *this;
}

TweenPlus& TweenPlus::repeatDelay(double value) {
    _repeatDelay = value;
    _uncache(true);
    return *this;
}

TweenPlus& TweenPlus::yoyo(bool value) {
    // Yoyo changes only the direction of odd cycles, not any duration, so no _uncache call is
    // made.
    _yoyo = value;
    return *this;
}

}  // namespace tween
