/*
 * Computes amplitude * 2^(-10p) * sin((p - _p3) * 2π / _p2) + 1. With the defaults, p = 0 gives
 * sin(-π/2) = -1 and so a ratio of 0, and the power term shrinks the swing around 1 as p grows.
 */
#pragma once
// Elastic ease out: a decaying oscillation around the end value.

#include "tween/ElasticEase.h"

namespace tween {

class ElasticOut : public ElasticEase {
public:
    explicit ElasticOut(double amplitude = 1, double period = 0.3) : ElasticEase(amplitude, period, 0.3) {}
    std::string className() const override { return "ElasticOut"; }

    double getRatio(double p) const override {
        return _p1 * std::pow(2, -10 * p) * std::sin((p - _p3) * _2PI / _p2) + 1;
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<ElasticOut>(amplitudeOf(params), periodOf(params));
    }

    static inline const EaseRef ease = std::make_shared<ElasticOut>();
};

}  // namespace tween
