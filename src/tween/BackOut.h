/*
 * Back ease out: getRatio moves p to p-1 and evaluates a cubic whose height past 1 is set by the
 * overshoot kept in _p1.
 */
#pragma once
// Back ease out: overshoots the end and settles back.

#include "tween/Ease.h"

namespace tween {

class BackOut : public Ease {
public:
    explicit BackOut(double overshoot = 1.70158) : Ease(overshoot) {}
    std::string className() const override { return "BackOut"; }

    double getRatio(double p) const override {
        double s = _p1;
        p -= 1;
        // With s = 1.70158, p = 0 gives 0 and p = 1 gives 1. In between the curve rises above 1: p
        // = 0.7 gives about 1.08.
        return p * p * ((s + 1) * p + s) + 1;
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<BackOut>(params.empty() ? 1.70158 : params[0].toNumber());
    }

    static inline const EaseRef ease = std::make_shared<BackOut>();
};

}  // namespace tween
