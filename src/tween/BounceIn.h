#pragma once
// Bounce ease in: the bounces happen at the start.

#include "tween/BounceCurve.h"
#include "tween/Ease.h"

namespace tween {

class BounceIn : public Ease {
public:
    BounceIn() = default;
    std::string className() const override { return "BounceIn"; }

    double getRatio(double p) const override { return 1 - bounceCurve(1 - p); }

    static inline const EaseRef ease = std::make_shared<BounceIn>();
};

}  // namespace tween
