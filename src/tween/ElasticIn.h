/*
 * Negates amplitude * 2^(10(p - 1)) * sin((p - 1 - _p3) * 2π / _p2), so the swing grows towards
 * the end. With the defaults, _p3 is 0.075 and p = 1 gives sin(-π/2) = -1, so the ratio is exactly
 * 1.
 */
#pragma once
// Elastic ease in: a growing oscillation around the start value.

#include "tween/ElasticEase.h"

namespace tween {

class ElasticIn : public ElasticEase {
public:
    explicit ElasticIn(double amplitude = 1, double period = 0.3) : ElasticEase(amplitude, period, 0.3) {}
    std::string className() const override { return "ElasticIn"; }

    double getRatio(double p) const override {
        p -= 1;
        return -(_p1 * std::pow(2, 10 * p) * std::sin((p - _p3) * _2PI / _p2));
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<ElasticIn>(amplitudeOf(params), periodOf(params));
    }

    static inline const EaseRef ease = std::make_shared<ElasticIn>();
};

}  // namespace tween
