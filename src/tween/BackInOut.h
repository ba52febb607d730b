#pragma once
// Back ease in-out: pulls back at the start and overshoots at the end.

#include "tween/Ease.h"

namespace tween {

class BackInOut : public Ease {
public:
    explicit BackInOut(double overshoot = 1.70158) : Ease(overshoot, overshoot * 1.525) {}
    std::string className() const override { return "BackInOut"; }

    double getRatio(double p) const override {
        double s = _p2;
        double q = p * 2;
        if (q < 1) return 0.5 * q * q * ((s + 1) * q - s);
        q -= 2;
        return 0.5 * (q * q * ((s + 1) * q + s) + 2);
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<BackInOut>(params.empty() ? 1.70158 : params[0].toNumber());
    }

    static inline const EaseRef ease = std::make_shared<BackInOut>();
};

}  // namespace tween
