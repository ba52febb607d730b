/*
 * Joins the bounce-in curve, squeezed into the first half of time and output, to the bounce-out
 * curve in the second half.
 */
#pragma once
// Bounce ease in-out: bounces at both ends.

#include "tween/BounceCurve.h"
#include "tween/Ease.h"

namespace tween {

class BounceInOut : public Ease {
public:
    BounceInOut() = default;
    std::string className() const override { return "BounceInOut"; }

    double getRatio(double p) const override {
        // Both halves give 0.5 at p = 0.5, and p = 0.25 gives about 0.117.
        return p < 0.5 ? (1 - bounceCurve(1 - p * 2)) * 0.5 : bounceCurve(p * 2 - 1) * 0.5 + 0.5;
    }

    static inline const EaseRef ease = std::make_shared<BounceInOut>();
};

}  // namespace tween
