#pragma once
// Key "visible": shows the requested visibility only when the tween is at its end (its start for
// a tween that runs backwards) and the target's own starting visibility everywhere else.

#include "tween/PropertyRef.h"
#include "tween/TweenPlugin.h"

namespace tween {

class VisiblePlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    VisiblePlugin() : TweenPlugin("visible") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;

    platform::ObjectRef _target;
    Tween* _tween = nullptr;  // the owning tween
    bool _visible = false;
    bool _initVal = false;
    int _progress = 1;

private:
    PropertyRef visibleProperty_;
};

}  // namespace tween
