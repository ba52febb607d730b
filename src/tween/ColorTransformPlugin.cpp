/*
 * Prepares a colour-transform tween and leaves the stepping to the tint base through _init. The
 * start is a copy of a display object's transform, which is remembered in _transform, or else a
 * transform target itself. The end begins from the given transform or the start, takes fields from
 * a settings object, and is reshaped last by one derived setting unless a whole transform was
 * given.
 */
#include "tween/ColorTransformPlugin.h"

#include <algorithm>
#include <cmath>

namespace tween {

using platform::ColorTransform;
using platform::Value;

namespace {

void setColourMultipliers(ColorTransform& ct, double m) {
    ct.setRedMultiplier(m);
    ct.setGreenMultiplier(m);
    ct.setBlueMultiplier(m);
}

void setColourOffsets(ColorTransform& ct, double o) {
    ct.setRedOffset(o);
    ct.setGreenOffset(o);
    ct.setBlueOffset(o);
}

// The first of "tintAmount", "exposure" and "brightness" that holds a number reshapes `end`.
void applyDerivedSetting(const platform::Object& value, ColorTransform& end) {
    // For example, with multipliers averaging 0 and a red offset of 255, t = 0.5 keeps half the
    // offsets (127.5) and sets the multipliers to 0.5.
    if (const double t = value.get("tintAmount").toNumber(); !std::isnan(t)) {
        const double ratio =
            t / (1 - (end.redMultiplier() + end.greenMultiplier() + end.blueMultiplier()) / 3);
        end.setRedOffset(end.redOffset() * ratio);
        end.setGreenOffset(end.greenOffset() * ratio);
        end.setBlueOffset(end.blueOffset() * ratio);
        setColourMultipliers(end, 1 - t);
    } else if (const double e = value.get("exposure").toNumber(); !std::isnan(e)) {
        // e = 1 is neutral, and each step of 1 shifts the offsets by 255.
        setColourOffsets(end, 255 * (e - 1));
        setColourMultipliers(end, 1);
    } else if (const double b = value.get("brightness").toNumber(); !std::isnan(b)) {
        // b = 1.5 gives offsets of 127.5 and multipliers of 0.5; b = 0.5 gives offsets of 0 and
        // multipliers of 0.5, which darkens.
        setColourOffsets(end, std::max(0.0, (b - 1) * 255));
        setColourMultipliers(end, 1 - std::abs(b - 1));
    }
}

}  // namespace

bool ColorTransformPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value, Tween&) {
    platform::ColorTransformRef start;
    if (auto display = std::dynamic_pointer_cast<platform::DisplayObject>(target)) {
        _transform = display;
        start = std::make_shared<ColorTransform>(display->colorTransform());
    } else if (auto ct = std::dynamic_pointer_cast<ColorTransform>(target)) {
        start = ct;
    } else {
        return false;
    }
    const auto given = value.as<ColorTransform>();
    ColorTransform end(given ? given->values() : start->values());
    if (value.isObject()) {
        const platform::Object& settings = *value.asObject();
        // Slots apply in order, so when both "tint" and "color" are given, the later one wins.
        for (std::size_t i = 0; i < settings.dynamicSlots().size(); ++i) {
            const std::string& p = settings.dynamicSlots()[i]->name;
            const Value& v = settings.dynamicSlots()[i]->value;
            if (p == "tint" || p == "color") {
                if (!v.isNullish()) end.setColor(static_cast<std::uint32_t>(v.toInt32()));
            } else if (p != "tintAmount" && p != "exposure" && p != "brightness") {
                end.set(p, v);
            }
        }
        if (!given) applyDerivedSetting(settings, end);
    }
    _init(start, end);
    return true;
}

}  // namespace tween
