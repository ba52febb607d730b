#pragma once
// Key "colorTransform": tweens a display object's colour transform (or a colour transform given
// as the target) towards any transform, given field by field, as a colour transform, or through
// the derived settings "tint", "tintAmount", "exposure" and "brightness".

#include "tween/TintPlugin.h"

namespace tween {

class ColorTransformPlugin : public TintPlugin {
public:
    static constexpr double API = 2;
    ColorTransformPlugin() { _propName = "colorTransform"; }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
