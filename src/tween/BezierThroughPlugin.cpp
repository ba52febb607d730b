/*
 * Forwards to the Bezier plugin with the type forced to "thru", and accepts either a bare list of
 * points or a settings object.
 */
#include "tween/BezierThroughPlugin.h"

namespace tween {

bool BezierThroughPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value,
                                       Tween& tween) {
    platform::ObjectRef settings;
    if (value.asArray()) {
        settings = platform::make<platform::Object>();
        settings->set("values", value);
    } else {
        settings = value.isObject() ? value.asObject() : platform::make<platform::Object>();
    }
    // Replaces any "type" already present in the settings.
    settings->set("type", "thru");
    return BezierPlugin::_onInitTween(target, platform::Value(settings), tween);
}

}  // namespace tween
