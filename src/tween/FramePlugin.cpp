/*
 * Tweens the counter's `frame` field, declared in a property table so that a record can write it,
 * from the clip's current frame to the end value. After each step the clip goes to the rounded
 * frame only when it differs from the current one. _target must be set, by _onInitTween or
 * startFrom, before setRatio runs.
 */
#include "tween/FramePlugin.h"

#include <cmath>

namespace tween {

using platform::Value;

const platform::PropertyTable& FramePlugin::FrameCounter::classProperties() {
    static const platform::PropertyTable table = [] {
        platform::PropertyTable t(&platform::Object::classProperties());
        t.storedNumber<FrameCounter, &FrameCounter::frame>("frame");
        return t;
    }();
    return table;
}

FramePlugin::FramePlugin()
    : TweenPlugin("frame,frameLabel,frameForward,frameBackward"),
      counter_(std::make_shared<FrameCounter>()) {}

void FramePlugin::startFrom(const std::shared_ptr<platform::MovieClip>& clip, const Value& end) {
    _target = clip;
    counter_->frame = clip->currentFrame();
    _addTween(counter_, "frame", counter_->frame, end, "frame", true);
}

bool FramePlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(target);
    // A value that converts to NaN refuses the key.
    if (!clip || std::isnan(value.toNumber())) return false;
    startFrom(clip, value);
    return true;
}

void FramePlugin::setRatio(double v) {
    TweenPlugin::setRatio(v);
    if (frame() != _target->currentFrame()) _target->gotoAndStop(frame());
}

}  // namespace tween
