#pragma once
// Key "glowFilter": tweens a glow filter of a display object's filter list (added when missing).

#include <array>

#include "tween/FilterPlugin.h"

namespace tween {

class GlowFilterPlugin : public FilterPlugin {
public:
    static constexpr double API = 2;
    static constexpr std::array<const char*, 8> _propNames = {"color",    "alpha",   "blurX", "blurY",
                                                              "strength", "quality", "inner", "knockout"};

    GlowFilterPlugin() : FilterPlugin("glowFilter") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
