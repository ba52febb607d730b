#pragma once
// Key "autoAlpha": tweens alpha and hides the target while its alpha is 0, unless another tween
// has taken the target's visibility over.

#include "tween/PropertyRef.h"
#include "tween/TweenPlugin.h"

namespace tween {

class AutoAlphaPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    AutoAlphaPlugin() : TweenPlugin("autoAlpha,alpha,visible") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;
    bool _kill(const PropLookup& lookup) override;

    platform::ObjectRef _target;
    bool _ignoreVisible = false;

private:
    PropertyRef alpha_;
    PropertyRef visible_;
};

}  // namespace tween
