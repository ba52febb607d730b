#pragma once
// Key "tint": tweens a display object's colour transform towards a solid colour (alpha fields
// untouched); a null tint goes back to no tint. Base of "removeTint" and "colorTransform".
// Every step rebuilds the transform from the object's current one, so fields no record covers
// keep whatever value the object has at that moment.

#include <array>

#include "platform/display/DisplayObject.h"
#include "platform/geom/ColorTransform.h"
#include "tween/TweenPlugin.h"

namespace tween {

class TintPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    // The fields of a colour transform, in the order the records are made from (last to first).
    static constexpr std::array<const char*, 8> _props = {
        "redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier",
        "redOffset",     "greenOffset",     "blueOffset",     "alphaOffset"};

    TintPlugin() : TweenPlugin("tint,colorTransform,removeTint") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;
    // A record for every field in which start and end differ (overwrite name "tint").
    void _init(const platform::ColorTransformRef& start, const platform::ColorTransform& end);

protected:
    // The display object whose colour transform is read and assigned on every step (the object's
    // `transform`); null when the target is a colour transform itself.
    std::shared_ptr<platform::DisplayObject> _transform;

private:
    // The field each record stands for, so a step writes without looking names up.
    struct FieldRecord {
        const PropTween* record = nullptr;
        double platform::ColorTransformValues::*field = nullptr;
    };
    std::array<FieldRecord, 8> fields_{};
    std::size_t fieldCount_ = 0;
};

}  // namespace tween
