#pragma once
// Key "volume": fades anything that carries a sound transform (a sound channel). The transform is
// read once; every step writes its volume and assigns it back to the target.

#include "tween/PropertyRef.h"
#include "tween/TweenPlugin.h"

namespace tween {

class VolumePlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    VolumePlugin() : TweenPlugin("volume") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;

    platform::ObjectRef _target;
    platform::ObjectRef _st;

private:
    PropertyRef soundTransform_;
};

}  // namespace tween
