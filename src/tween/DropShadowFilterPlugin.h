#pragma once
// Key "dropShadowFilter": tweens a drop shadow filter of a display object's filter list (added when missing).

#include <array>

#include "tween/FilterPlugin.h"

namespace tween {

class DropShadowFilterPlugin : public FilterPlugin {
public:
    static constexpr double API = 2;
    static constexpr std::array<const char*, 11> _propNames = {"distance", "angle",    "color",     "alpha",
                                                               "blurX",    "blurY",    "strength",  "quality",
                                                               "inner",    "knockout", "hideObject"};

    DropShadowFilterPlugin() : FilterPlugin("dropShadowFilter") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
