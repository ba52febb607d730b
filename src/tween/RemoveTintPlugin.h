#pragma once
// Key "removeTint": tweens a display object's colour transform back to no tint (alpha untouched).

#include "tween/TintPlugin.h"

namespace tween {

class RemoveTintPlugin : public TintPlugin {
public:
    static constexpr double API = 2;
    RemoveTintPlugin() { _propName = "removeTint"; }
};

}  // namespace tween
