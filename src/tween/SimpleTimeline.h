#pragma once
// An animation holding child animations in a doubly linked list and rendering each at its own
// local time. The engine's two roots (seconds and frames) are simple timelines.

#include "tween/Animation.h"

namespace tween {

class SimpleTimeline : public Animation {
public:
    SimpleTimeline() = default;
    ~SimpleTimeline() override;
    std::string className() const override { return "SimpleTimeline"; }

    void render(double time, bool suppressEvents = false, bool force = false) override;
    SimpleTimeline& add(const AnimationRef& child, double position);
    SimpleTimeline& insert(const AnimationRef& child, double position = 0);
    SimpleTimeline& _remove(Animation* child, bool skipDisable = false);
    double rawTime() const { return _totalTime; }

    // Unlinks every child (engine reset and shutdown).
    void clearChildren();

    bool autoRemoveChildren = true;
    bool smoothChildTiming = true;
    bool _sortChildren = false;
    AnimationRef _first;
    Animation* _last = nullptr;
};

}  // namespace tween
