#pragma once
// Key "frame": steps a timeline clip through its frames towards a frame number, one whole frame
// at a time; the clip is moved only when the rounded frame changes.

#include "platform/display/MovieClip.h"
#include "tween/TweenPlugin.h"

namespace tween {

class FramePlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    FramePlugin();

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;

    // The frame the plugin's rounded record last wrote.
    int frame() const { return static_cast<int>(counter_->frame); }

    std::shared_ptr<platform::MovieClip> _target;

protected:
    // The plugin's own `frame` field, as an object its record writes directly.
    struct FrameCounter : platform::Object {
        static const platform::PropertyTable& classProperties();
        const platform::PropertyTable& properties() const override { return classProperties(); }
        double frame = 0;
    };
    // Starts a rounded tween of the frame from the clip's current frame to `end`.
    void startFrom(const std::shared_ptr<platform::MovieClip>& clip, const platform::Value& end);

    std::shared_ptr<FrameCounter> counter_;
};

}  // namespace tween
