/*
 * Tweens the target's alpha through the base plugin's record. After every ratio step it sets
 * visible to whether the current alpha is nonzero. Killing the "visible" key stops that visibility
 * write while alpha keeps tweening.
 */
#include "tween/AutoAlphaPlugin.h"

namespace tween {

bool AutoAlphaPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween&) {
    _target = target;
    alpha_ = PropertyRef(*target, "alpha");
    visible_ = PropertyRef(*target, "visible");
    _addTween(target, "alpha", alpha_.getNumber(*target), value, "alpha", false);
    return true;
}

void AutoAlphaPlugin::setRatio(double v) {
    TweenPlugin::setRatio(v);
    if (!_ignoreVisible) visible_.set(*_target, platform::Value(alpha_.getNumber(*_target) != 0));
}

bool AutoAlphaPlugin::_kill(const PropLookup& lookup) {
    _ignoreVisible = lookup.has("visible");
    return TweenPlugin::_kill(lookup);
}

}  // namespace tween
