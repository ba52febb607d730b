#pragma once
// Elastic ease in-out: oscillates around the start, then around the end.

#include <cmath>

#include "tween/Ease.h"

namespace tween {

class ElasticInOut : public Ease {
public:
    static constexpr double _2PI = 6.283185307179586;

    explicit ElasticInOut(double amplitude = 1, double period = 0.3) {
        _p1 = (amplitude == 0 || std::isnan(amplitude)) ? 1 : amplitude;
        _p2 = (period == 0 || std::isnan(period)) ? 0.45 : period;
        // The phase shift; an arcsine that is NaN (amplitude below 1) or 0 counts as 0.
        double a = std::asin(1 / _p1);
        _p3 = _p2 / _2PI * ((std::isnan(a) || a == 0) ? 0 : a);
    }
    std::string className() const override { return "ElasticInOut"; }

    double getRatio(double p) const override {
        double q = p * 2 - 1;
        if (p * 2 < 1) return -0.5 * (_p1 * std::pow(2, 10 * q) * std::sin((q - _p3) * _2PI / _p2));
        return _p1 * std::pow(2, -10 * q) * std::sin((q - _p3) * _2PI / _p2) * 0.5 + 1;
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<ElasticInOut>(params.size() > 0 ? params[0].toNumber() : 1,
                                    params.size() > 1 ? params[1].toNumber() : 0.3);
    }

    static inline const EaseRef ease = std::make_shared<ElasticInOut>();
};

}  // namespace tween
