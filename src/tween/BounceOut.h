#pragma once
// Bounce ease out: a ball dropping onto the end value and bouncing to rest.

#include "tween/BounceCurve.h"
#include "tween/Ease.h"

namespace tween {

class BounceOut : public Ease {
public:
    BounceOut() = default;
    std::string className() const override { return "BounceOut"; }

    double getRatio(double p) const override { return bounceCurve(p); }

    static inline const EaseRef ease = std::make_shared<BounceOut>();
};

}  // namespace tween
