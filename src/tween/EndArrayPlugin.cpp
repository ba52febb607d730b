/*
 * Records, when the tween starts, the start and change of each array element that differs from the
 * end array. On every step it writes start + change * ratio back into the target array, rounding
 * half away from zero when rounding was turned on for "endArray".
 */
#include "tween/EndArrayPlugin.h"

namespace tween {

using platform::Value;

bool EndArrayPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) {
    auto start = std::dynamic_pointer_cast<platform::Array>(target);
    auto end = value.asArray();
    if (!start || !end) return false;
    _init(start, *end);
    return true;
}

void EndArrayPlugin::_init(const platform::ArrayRef& start, const platform::Array& end) {
    _a = start;
    // Walks the indices of the end array only, from last to first. Equal elements are skipped, so
    // they are never written.
    for (std::size_t i = end.length(); i-- > 0;) {
        const Value s = start->at(i);
        const Value e = end.at(i);
        if (s.looseEquals(e) || s.isNullish()) continue;
        const double sv = s.toNumber();
        _info.push_back(ArrayTweenInfo{static_cast<unsigned>(i), sv, e.toNumber() - sv});
    }
}

void EndArrayPlugin::_roundProps(const PropLookup& lookup, bool value) {
    if (lookup.has("endArray")) _round = value;
}

void EndArrayPlugin::setRatio(double v) {
    for (std::size_t k = _info.size(); k-- > 0;) {
        const ArrayTweenInfo& info = _info[k];
        double val = info.c * v + info.s;
        // Rounds half away from zero: 2.5 gives 3, and -2.5 gives -3.
        if (_round) val = platform::toInt32(val > 0 ? val + 0.5 : val - 0.5);
        _a->put(info.i, Value(val));
    }
}

}  // namespace tween
