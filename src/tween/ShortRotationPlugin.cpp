/*
 * Turns each property named in a rotations object from its current value to its end value by the
 * shorter way round, making one record per property.
 */
#include "tween/ShortRotationPlugin.h"

#include <cmath>
#include <numbers>

#include "tween/NumberProperty.h"

namespace tween {

using platform::Value;

bool ShortRotationPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) {
    // A plain number is refused, so the tween binds the key as an ordinary property instead.
    if (value.isNumber()) return false;
    const platform::ObjectRef rotations = value.isObject() ? value.asObject() : nullptr;
    // Any other non-object value is accepted but makes no record.
    if (!rotations) return true;
    const bool useRadians = rotations->get("useRadians").looseEquals(Value(true));
    for (std::size_t i = 0; i < rotations->dynamicSlots().size(); ++i) {
        const std::string p = rotations->dynamicSlots()[i]->name;
        const Value end = rotations->dynamicSlots()[i]->value;
        if (p == "useRadians") continue;
        const double start = NumberProperty(*target, p).read();
        double e;
        if (end.isNumber()) {
            e = end.asNumber();
        } else {
            // The text has its "=" removed and is added to the start, so "-=90" becomes an offset
            // of -90.
            std::string text = end.toString();
            std::erase(text, '=');
            e = start + platform::stringToNumber(text);
        }
        _initRotation(target, p, start, e, useRadians);
    }
    return true;
}

void ShortRotationPlugin::_initRotation(const platform::ObjectRef& target, const std::string& p, double start,
                                        double end, bool useRadians) {
    const double cap = useRadians ? 2 * std::numbers::pi : 360;
    double dif = std::fmod(end - start, cap);
    // Wraps the difference into half a turn: start 10 and end 350 give 340, which is beyond 180,
    // so 340 - 360 = -20 and the end is -10. A difference of exactly 180 becomes -180.
    if (dif != std::fmod(dif, cap / 2)) dif = dif < 0 ? dif + cap : dif - cap;
    _addTween(target, p, start, Value(start + dif), p, false);
    // The property becomes an overwrite name, so the tween's lookup points that name at this
    // plugin's record.
    _overwriteProps.push_back(p);
}

}  // namespace tween
