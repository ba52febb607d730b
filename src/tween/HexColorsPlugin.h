#pragma once
// Key "hexColors": tweens packed RGB colours (0xRRGGBB) channel by channel, each channel
// truncated, never rounded or clamped. Also used by the filter plugins for their colours.

#include <vector>

#include "tween/ColorProp.h"
#include "tween/TweenPlugin.h"

namespace tween {

class HexColorsPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    HexColorsPlugin() : TweenPlugin("hexColors") { _overwriteProps.clear(); }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    bool _kill(const PropLookup& lookup) override;
    void setRatio(double v) override;
    // Adds property p of target, from its current colour to `end`; nothing when they are equal.
    void _initColor(const platform::ObjectRef& target, const std::string& p, std::uint32_t end);

    std::vector<ColorProp> _colors;
};

}  // namespace tween
