#pragma once
// Key "shortRotation": turns rotation properties to their end values by the shorter way round,
// in degrees or (with useRadians) radians.

#include "tween/TweenPlugin.h"

namespace tween {

class ShortRotationPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    ShortRotationPlugin() : TweenPlugin("shortRotation") { _overwriteProps.pop_back(); }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void _initRotation(const platform::ObjectRef& target, const std::string& p, double start, double end,
                       bool useRadians = false);
};

}  // namespace tween
