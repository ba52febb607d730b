/*
 * Builds a default glow filter from quality, strength, inner and knockout in the settings, then
 * passes it to the shared filter set-up with the glow property names.
 */
#include "tween/GlowFilterPlugin.h"

#include <cmath>

#include "platform/filters/GlowFilter.h"

namespace tween {

bool GlowFilterPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                    Tween& tween) {
    const platform::ObjectRef props = settingsOf(value);
    int q = props->get("quality").toInt32();
    // A quality of 0 becomes 2, and a strength of 0 or NaN becomes 1.
    if (q == 0) q = 2;
    double s = props->get("strength").toNumber();
    if (s == 0 || std::isnan(s)) s = 1;
    auto filter = std::make_shared<platform::GlowFilter>(
        0xFFFFFF, 0, 0, 0, s, q, props->get("inner").toBoolean(), props->get("knockout").toBoolean());
    return _initFilter(target, props, tween, &isFilter<platform::GlowFilter>, filter, _propNames);
}

}  // namespace tween
