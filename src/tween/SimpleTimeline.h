#pragma once
// An animation holding child animations in a doubly linked list and rendering each at its own
// local time. The engine's two roots (seconds and frames) are simple timelines.
//
// Besides the list (which owns the children and gives their order to everything else), the
// frame walk uses a dense array of child pointers in the same order: walking an array lets the
// walk ask for the memory of children several steps ahead, which a list, one dependent load per
// step, cannot. Removal leaves a hole; holes are squeezed out when they are half the array.

#include <vector>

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
    // A frame's walk of the children is under way.
    bool walking() const { return walking_; }

    bool autoRemoveChildren = true;
    bool smoothChildTiming = true;
    bool _sortChildren = false;
    AnimationRef _first;
    Animation* _last = nullptr;

private:
    // Index of the first child at or after `from` in the walk order (the size when none).
    std::size_t nextInWalk(std::size_t from) const;
    void squeezeWalk();

    std::vector<Animation*> walk_;
    std::size_t holes_ = 0;
    bool walking_ = false;
    bool walkCleared_ = false;  // the children were cleared during the walk: it stops
};

}  // namespace tween
