/*
 * Resolves a label name to a frame by scanning the MovieClip's current labels from the last, then
 * starts a rounded tween of the frame counter from the current frame to that frame. Only a target
 * that isn't a clip is refused.
 */
#include "tween/FrameLabelPlugin.h"

#include "platform/display/FrameLabel.h"

namespace tween {

bool FrameLabelPlugin::_onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween&) {
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(target);
    if (!clip) return false;
    _target = clip;
    const int current = clip->currentFrame();
    counter_->frame = current;
    const std::string label = value.toString();
    int end = current;
    const auto labels = clip->currentLabels();
    for (std::size_t i = labels->length(); i-- > 0;) {
        auto l = labels->at(i).as<platform::FrameLabel>();
        if (l && l->name() == label) {
            end = l->frame();
            break;
        }
    }
    // No record is added when the label is missing or names the current frame, so later steps
    // leave the clip where it is.
    if (end != current) _addTween(counter_, "frame", current, platform::Value(end), "frame", true);
    return true;
}

}  // namespace tween
