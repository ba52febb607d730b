/*
 * Starts a drop-shadow tween from a new filter built from fixed values plus the requested quality
 * and the inner, knockout and hideObject flags, and hands it to the shared filter setup.
 */
#include "tween/DropShadowFilterPlugin.h"

#include "platform/filters/DropShadowFilter.h"

namespace tween {

bool DropShadowFilterPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                          Tween& tween) {
    const platform::ObjectRef props = settingsOf(value);
    int q = props->get("quality").toInt32();
    // A quality that converts to 0 falls back to 2.
    if (q == 0) q = 2;
    auto filter = std::make_shared<platform::DropShadowFilter>(
        0, 45, 0x000000, 0, 0, 0, 1, q, props->get("inner").toBoolean(), props->get("knockout").toBoolean(),
        props->get("hideObject").toBoolean());
    return _initFilter(target, props, tween, &isFilter<platform::DropShadowFilter>, filter, _propNames);
}

}  // namespace tween
