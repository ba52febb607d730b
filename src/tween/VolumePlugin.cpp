/*
 * Fades a target's sound transform: init reads the transform once and registers its volume as a
 * tweened property, and each step lets the base class write the volume, then assigns the transform
 * back.
 */
#include "tween/VolumePlugin.h"

#include <cmath>

namespace tween {

bool VolumePlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween&) {
    // Declines for an end value that is not a number, a target with its own volume, or one without
    // a soundTransform.
    if (std::isnan(value.toNumber()) || target->has("volume") || !target->has("soundTransform")) return false;
    soundTransform_ = PropertyRef(*target, "soundTransform");
    platform::ObjectRef st = soundTransform_.get(*target).asObject();
    if (!st) return false;  // no transform to fade: the key stays a plain property
    _target = target;
    _st = st;
    _addTween(_st, "volume", _st->get("volume").toNumber(), value, "volume", false);
    return true;
}

void VolumePlugin::setRatio(double v) {
    TweenPlugin::setRatio(v);
    soundTransform_.set(*_target, platform::Value(_st));
}

}  // namespace tween
