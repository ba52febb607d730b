#pragma once
// Back ease in: pulls back before the start, then moves.

#include "tween/Ease.h"

namespace tween {

class BackIn : public Ease {
public:
    explicit BackIn(double overshoot = 1.70158) : Ease(overshoot) {}
    std::string className() const override { return "BackIn"; }

    double getRatio(double p) const override {
        double s = _p1;
        return p * p * ((s + 1) * p - s);
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<BackIn>(params.empty() ? 1.70158 : params[0].toNumber());
    }

    static inline const EaseRef ease = std::make_shared<BackIn>();
};

}  // namespace tween
