/*
 * Sets up the "visible" key from the tween's vars and target, then at each step writes either the
 * requested visibility or the target's starting one.
 */
#include "tween/VisiblePlugin.h"

#include "tween/Tween.h"

namespace tween {

bool VisiblePlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                 Tween& tween) {
    _target = target;
    _tween = &tween;
    // The fraction of time that counts as the end: 0 for a tween that runs backwards, 1 otherwise;
    // setRatio compares _time/_duration with it.
    _progress = tween.vars->get("runBackwards").toBoolean() ? 0 : 1;
    visibleProperty_ = PropertyRef(*target, "visible");
    _initVal = visibleProperty_.get(*target).toBoolean();
    _visible = value.toBoolean();
    return true;
}

void VisiblePlugin::setRatio(double v) {
    // With zero duration the time fraction can't be compared, so a ratio of 1 alone means the end.
    bool atEnd = v == 1 && (_tween->_time / _tween->_duration == _progress || _tween->_duration == 0);
    visibleProperty_.set(*_target, platform::Value(atEnd ? _visible : _initVal));
}

}  // namespace tween
