/*
 * Starts a blur tween from a new filter built as (0, 0, quality), which is handed to the shared
 * filter setup along with a blur-type test and the blur property names.
 */
#include "tween/BlurFilterPlugin.h"

#include "platform/filters/BlurFilter.h"

namespace tween {

bool BlurFilterPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                    Tween& tween) {
    const platform::ObjectRef props = settingsOf(value);
    int q = props->get("quality").toInt32();
    // A quality that converts to 0 falls back to 2.
    if (q == 0) q = 2;
    auto filter = std::make_shared<platform::BlurFilter>(0, 0, q);
    return _initFilter(target, props, tween, &isFilter<platform::BlurFilter>, filter, _propNames);
}

}  // namespace tween
