/*
 * Tweens a display object's colour transform towards a tint. _onInitTween builds the end
 * transform, and _init makes one record per field that differs and remembers which field each
 * record stands for. On each step, setRatio writes the records' values into a copy of the object's
 * current transform and assigns that copy back.
 */
#include "tween/TintPlugin.h"

#include "tween/Tween.h"

namespace tween {

using platform::ColorTransform;
using platform::ColorTransformValues;
using platform::Value;

namespace {

// Member pointers in the same order as _props, so index i names the same field in both.
constexpr std::array<double ColorTransformValues::*, 8> kFields = {
    &ColorTransformValues::redMultiplier,  &ColorTransformValues::greenMultiplier,
    &ColorTransformValues::blueMultiplier, &ColorTransformValues::alphaMultiplier,
    &ColorTransformValues::redOffset,      &ColorTransformValues::greenOffset,
    &ColorTransformValues::blueOffset,     &ColorTransformValues::alphaOffset};

}  // namespace

bool TintPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween& tween) {
    auto display = std::dynamic_pointer_cast<platform::DisplayObject>(target);
    if (!display) return false;
    ColorTransform end;
    // A null tint, or a removeTint of true, leaves end as a default transform.
    if (!value.isNullish() && !tween.vars->get("removeTint").looseEquals(Value(true)))
        end.setColor(value.toUint32());
    _transform = display;
    auto start = std::make_shared<ColorTransform>(display->colorTransform());
    // The alpha fields are copied from the start, so they never differ and get no record.
    end.setAlphaMultiplier(start->alphaMultiplier());
    end.setAlphaOffset(start->alphaOffset());
    _init(start, end);
    return true;
}

void TintPlugin::_init(const platform::ColorTransformRef& start, const ColorTransform& end) {
    for (std::size_t i = _props.size(); i-- > 0;) {
        const double s = start->values().*kFields[i];
        const double e = end.values().*kFields[i];
        if (s == e) continue;
        // Only a record that _addTween actually returns is remembered.
        if (const PropTween* pt = _addTween(start, _props[i], s, Value(e), "tint", false))
            fields_[fieldCount_++] = FieldRecord{pt, kFields[i]};
    }
}

void TintPlugin::setRatio(double v) {
    if (!_transform) {
        TweenPlugin::setRatio(v);  // the records write the given colour transform's fields
        return;
    }
    ColorTransformValues ct = _transform->colorTransform();
    // The list runs from the newest record to the oldest, so its records meet their fields from
    // the last made backwards; only a record unlinked by an overwrite makes the search go on.
    std::size_t k = fieldCount_;
    for (const PropTween* pt = _firstPT; pt; pt = pt->_next) {
        for (std::size_t tries = 0; tries < fieldCount_; ++tries) {
            // k steps back, wrapping below 0 to the last entry. With records made for fields 7, 5
            // and 2, the head (field 2, entry 2) matches on the first try.
            k = (k == 0 ? fieldCount_ : k) - 1;
            if (fields_[k].record == pt) {
                ct.*fields_[k].field = pt->c * v + pt->s;
                break;
            }
        }
    }
    _transform->setColorTransform(ct);
}

}  // namespace tween
