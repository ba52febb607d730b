#pragma once
// Key "endArray": tweens every element of a numeric array towards the element of the end array,
// writing into the array itself, so other holders of it see every step.

#include <vector>

#include "platform/value/Array.h"
#include "tween/TweenPlugin.h"

namespace tween {

// One tweened element: its index, start and change.
struct ArrayTweenInfo {
    unsigned i = 0;
    double s = 0;
    double c = 0;
};

class EndArrayPlugin : public TweenPlugin {
public:
    static constexpr double API = 2;
    EndArrayPlugin() : TweenPlugin("endArray") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void _roundProps(const PropLookup& lookup, bool value = true) override;
    void setRatio(double v) override;
    // Tweens the elements of `start` that differ from those of `end` (unset starts are left alone).
    void _init(const platform::ArrayRef& start, const platform::Array& end);

    platform::ArrayRef _a;
    bool _round = false;
    std::vector<ArrayTweenInfo> _info;
};

}  // namespace tween
