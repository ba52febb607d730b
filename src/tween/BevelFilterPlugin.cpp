/*
 * Builds a default inner bevel filter whose quality comes from the settings, falling back to 2
 * when the quality is absent or zero. It passes that filter, the settings and the property names
 * to _initFilter.
 */
#include "tween/BevelFilterPlugin.h"

#include "platform/filters/BevelFilter.h"

namespace tween {

bool BevelFilterPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                     Tween& tween) {
    const platform::ObjectRef props = settingsOf(value);
    int q = props->get("quality").toInt32();
    if (q == 0) q = 2;
    auto filter = std::make_shared<platform::BevelFilter>(0, 0, 0xFFFFFF, 0.5, 0x000000, 0.5, 2, 2, 0, q,
                                                          "inner", false);
    return _initFilter(target, props, tween, &isFilter<platform::BevelFilter>, filter, _propNames);
}

}  // namespace tween
