#pragma once
// Key "bezierThrough": the Bezier plugin that always builds a curve through the given points.

#include "tween/BezierPlugin.h"

namespace tween {

class BezierThroughPlugin : public BezierPlugin {
public:
    static constexpr double API = 2;
    BezierThroughPlugin() { _propName = "bezierThrough"; }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
