#pragma once
// Key "blurFilter": tweens a blur filter of a display object's filter list (added when missing).

#include <array>

#include "tween/FilterPlugin.h"

namespace tween {

class BlurFilterPlugin : public FilterPlugin {
public:
    static constexpr double API = 2;
    static constexpr std::array<const char*, 3> _propNames = {"blurX", "blurY", "quality"};

    BlurFilterPlugin() : FilterPlugin("blurFilter") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
