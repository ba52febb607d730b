/*
 * Adding a property splits its colour into a start and a change for each of red, green and blue.
 * Each step rebuilds the packed value from truncated channels and writes it through the resolved
 * property. _kill drops the colours of killed properties before the base class handles its own
 * records.
 */
#include "tween/HexColorsPlugin.h"

namespace tween {

using platform::Value;

bool HexColorsPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) {
    // Each dynamic key of the value object names a property of the target. A value that isn't an
    // object adds nothing but is still accepted.
    if (const auto& colors = value.isObject() ? value.asObject() : nullptr)
        for (std::size_t i = 0; i < colors->dynamicSlots().size(); ++i) {
            const auto& slot = *colors->dynamicSlots()[i];
            _initColor(target, slot.name, slot.value.toUint32());
        }
    return true;
}

void HexColorsPlugin::_initColor(const platform::ObjectRef& target, const std::string& p, std::uint32_t end) {
    NumberProperty property(*target, p);
    const std::uint32_t start = platform::toUint32(property.read());
    if (start == end) return;
    // Right shifts are arithmetic on the 32-bit value: bits above red stay in the red term.
    const auto s = static_cast<std::int32_t>(start);
    const auto e = static_cast<std::int32_t>(end);
    ColorProp c;
    c.t = target;
    c.p = p;
    c.f = property.isFunction();
    // For example, 0x102030 to 0x204060 gives red 16 with change 16, green 32 with change 32, and
    // blue 48 with change 48.
    c.rs = s >> 16;
    c.rc = (e >> 16) - c.rs;
    c.gs = (s >> 8) & 0xFF;
    c.gc = ((e >> 8) & 0xFF) - c.gs;
    c.bs = s & 0xFF;
    c.bc = (e & 0xFF) - c.bs;
    c.property = property;
    _colors.push_back(std::move(c));
    // The name is also listed among the properties this plugin overwrites.
    _overwriteProps.push_back(p);
}

bool HexColorsPlugin::_kill(const PropLookup& lookup) {
    for (std::size_t i = _colors.size(); i-- > 0;)
        if (lookup.has(_colors[i].p)) _colors.erase(_colors.begin() + static_cast<long>(i));
    return TweenPlugin::_kill(lookup);
}

void HexColorsPlugin::setRatio(double v) {
    for (std::size_t i = _colors.size(); i-- > 0;) {
        const ColorProp& c = _colors[i];
        // At ratio 0.5 in that example, red is 16 + 8 = 24, and a fractional channel such as 24.9
        // is truncated to 24.
        const auto r = static_cast<std::uint32_t>(platform::toInt32(c.rs + v * c.rc));
        const auto g = static_cast<std::uint32_t>(platform::toInt32(c.gs + v * c.gc));
        const auto b = static_cast<std::uint32_t>(platform::toInt32(c.bs + v * c.bc));
        c.property.write(static_cast<std::int32_t>((r << 16) | (g << 8) | b));
    }
}

}  // namespace tween
