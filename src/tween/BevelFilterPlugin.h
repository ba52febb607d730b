#pragma once
// Key "bevelFilter": tweens a bevel filter of a display object's filter list (added when missing).

#include <array>

#include "tween/FilterPlugin.h"

namespace tween {

class BevelFilterPlugin : public FilterPlugin {
public:
    static constexpr double API = 2;
    static constexpr std::array<const char*, 10> _propNames = {
        "distance",    "angle", "highlightColor", "highlightAlpha", "shadowColor",
        "shadowAlpha", "blurX", "blurY",          "strength",       "quality"};

    BevelFilterPlugin() : FilterPlugin("bevelFilter") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
