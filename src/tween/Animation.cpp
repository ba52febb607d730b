/*
 * Implements Animation's commands and getter-setters. play, pause, resume, reverse and restart
 * first seek when given a position and then set the reversed and paused flags. Every seek and
 * position setter ends in totalTime. Reading either duration clears _dirty. The destructor unlinks
 * the `_next` chain of removed children. eventCallback keeps callbacks and their parameters in
 * `vars` under the event type and under the type plus "Params".
 */
#include "tween/Animation.h"

#include <cmath>

#include "tween/VarsView.h"

namespace tween {

using platform::Value;

Animation::~Animation() {
    // Removed children keep their `_next`; release such chains iteratively, not by recursion.
    AnimationRef next = std::move(_next);
    // Each step moves a node's own `_next` out before dropping the node, so that node's destructor
    // finds an empty link and nothing nests. The walk stops at a node still held elsewhere
    // (use_count above 1).
    while (next && next.use_count() == 1) {
        AnimationRef after = std::move(next->_next);
        next = std::move(after);
    }
}

// The seek happens before the flags change, so suppressEvents governs that seek. play always
// clears reversed; resume leaves the direction as it is.
Animation& Animation::play(std::optional<Value> from, bool suppressEvents) {
    if (from) seek(*from, suppressEvents);
    return reversed(false).paused(false);
}

Animation& Animation::pause(std::optional<Value> atTime, bool suppressEvents) {
    if (atTime) seek(*atTime, suppressEvents);
    return paused(true);
}

Animation& Animation::resume(std::optional<Value> from, bool suppressEvents) {
    if (from) seek(*from, suppressEvents);
    return paused(false);
}

Animation& Animation::seek(const Value& position, bool suppressEvents) {
    return totalTime(position.toNumber(), suppressEvents);
}

Animation& Animation::restart(bool includeDelay, bool suppressEvents) {
    reversed(false).paused(false);
    // With includeDelay the playhead goes to minus the delay, so the delay is waited out again.
    // For example, a delay of 0.5 starts from -0.5. True is passed as totalTime's uncapped
    // argument.
    return totalTime(includeDelay ? -_delay : 0, suppressEvents, true);
}

Animation& Animation::reverse(std::optional<Value> from, bool suppressEvents) {
    if (from) {
        double f = from->toNumber();
        // A null, zero or NaN position means the end. For example, reverse(0) seeks to
        // totalDuration() and then plays backwards from there.
        if (from->isNull() || f == 0 || std::isnan(f)) f = totalDuration();
        seek(f, suppressEvents);
    }
    return reversed(true).paused(false);
}

void Animation::render(double, bool, bool) {}

bool Animation::_kill(const PropLookup*, const platform::ObjectRef&) {
    return _enabled(false, false);
}

Animation& Animation::kill(const PropLookup* vars, const platform::ObjectRef& target) {
    _kill(vars, target);
    return *this;
}

platform::ArrayRef Animation::_swapSelfInParams(const platform::Array& params) {
    // The copy leaves the caller's array with its "{self}" strings. The replacement value holds
    // this animation's shared pointer, so the animation must already be owned by one.
    auto copy = params.copy();
    _selfInParams = true;  // released again by the engine when it lets go of the animation
    Value self(shared_from_this());
    for (auto& item : copy->items())
        if (item.isString() && item.asString() == "{self}") item = self;
    return copy;
}

Value Animation::eventCallback(const std::string& type) {
    if (type.rfind("on", 0) != 0) return Value(shared_from_this());
    return vars->get(type);
}

Animation* Animation::eventCallback(const std::string& type, const Value& callback, const Value& params) {
    if (type.rfind("on", 0) != 0) return this;
    if (callback.isNullish()) {
        vars->remove(type);
    } else {
        vars->set(type, callback);
        Value p = params;
        // The joined text only pre-checks. It also matches items that merely contain "{self}", but
        // the swap replaces only items exactly equal to it.
        if (auto array = params.asArray(); array && array->join("").find("{self}") != std::string::npos) {
            p = Value(_swapSelfInParams(*array));
        } else if (array) {
            // Handed the animation itself: the engine must unlink it again when it lets go.
            for (const Value& item : array->items())
                if (item.isObject() && item.asObject().get() == this) _selfInParams = true;
        }
        // The params entry is written even when params is null, so it replaces any earlier entry
        // for this type.
        vars->set(type + "Params", p);
    }
    // onUpdate is mirrored into _onUpdate through setOnUpdate, which also sets _hasOnUpdate from
    // whether the function is non-null.
    if (type == "onUpdate") setOnUpdate(callback.asFunction());
    return this;
}

double Animation::duration() {
    _dirty = false;
    return _duration;
}

double Animation::totalDuration() {
    _dirty = false;
    return _totalDuration;
}

Animation& Animation::totalDuration(double value) {
    _dirty = false;
    return duration(value);
}

Animation& Animation::time(double value, bool suppressEvents) {
    if (_dirty) totalDuration();
    // The time is clamped to the duration: time(5) on a 2-second animation goes to 2. When _dirty
    // is set, totalDuration() runs first.
    if (value > _duration) value = _duration;
    return totalTime(value, suppressEvents);
}

double Animation::progress() {
    // The ratio divides by duration(), so on a zero duration the result is NaN or infinite.
    return _time / duration();
}

Animation& Animation::progress(double value, bool suppressEvents) {
    return totalTime(duration() * value, suppressEvents);
}

double Animation::totalProgress() {
    return _time / duration();
}

Animation& Animation::totalProgress(double value, bool suppressEvents) {
    return totalTime(duration() * value, suppressEvents);
}

Animation& Animation::startTime(double value) {
    _startTime = value;
    return *this;
}

}  // namespace tween
