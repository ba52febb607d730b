#pragma once
// Key "frameLabel": steps a timeline clip frame by frame towards the frame of a label (the last
// label of that name wins); an unknown label leaves the clip where it is.

#include "tween/FramePlugin.h"

namespace tween {

class FrameLabelPlugin : public FramePlugin {
public:
    static constexpr double API = 2;
    FrameLabelPlugin() { _propName = "frameLabel"; }

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
};

}  // namespace tween
