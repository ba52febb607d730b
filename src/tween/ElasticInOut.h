/*
 * Splits the progress at one half using q = 2p - 1. The first half is an elastic-in curve scaled
 * by -0.5, and the second half is an elastic-out curve halved and lifted by 1. The 0.45 default
 * period replaces only a period of 0 or NaN, since the constructor's own default is 0.3.
 */
#pragma once
// Elastic ease in-out: oscillates around the start, then around the end.

#include "tween/ElasticEase.h"

namespace tween {

class ElasticInOut : public ElasticEase {
public:
    explicit ElasticInOut(double amplitude = 1, double period = 0.3) : ElasticEase(amplitude, period, 0.45) {}
    std::string className() const override { return "ElasticInOut"; }

    double getRatio(double p) const override {
        double q = p * 2 - 1;
        if (p * 2 < 1) return -0.5 * (_p1 * std::pow(2, 10 * q) * std::sin((q - _p3) * _2PI / _p2));
        return _p1 * std::pow(2, -10 * q) * std::sin((q - _p3) * _2PI / _p2) * 0.5 + 1;
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<ElasticInOut>(amplitudeOf(params), periodOf(params));
    }

    static inline const EaseRef ease = std::make_shared<ElasticInOut>();
};

}  // namespace tween
