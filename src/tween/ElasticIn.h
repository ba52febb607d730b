#pragma once
// Elastic ease in: a growing oscillation around the start value.

#include <cmath>

#include "tween/Ease.h"

namespace tween {

class ElasticIn : public Ease {
public:
    static constexpr double _2PI = 6.283185307179586;

    explicit ElasticIn(double amplitude = 1, double period = 0.3) {
        _p1 = (amplitude == 0 || std::isnan(amplitude)) ? 1 : amplitude;
        _p2 = (period == 0 || std::isnan(period)) ? 0.3 : period;
        // The phase shift; an arcsine that is NaN (amplitude below 1) or 0 counts as 0.
        double a = std::asin(1 / _p1);
        _p3 = _p2 / _2PI * ((std::isnan(a) || a == 0) ? 0 : a);
    }
    std::string className() const override { return "ElasticIn"; }

    double getRatio(double p) const override {
        p -= 1;
        return -(_p1 * std::pow(2, 10 * p) * std::sin((p - _p3) * _2PI / _p2));
    }
    EaseRef config(platform::Args params) const override {
        return std::make_shared<ElasticIn>(params.size() > 0 ? params[0].toNumber() : 1,
                                    params.size() > 1 ? params[1].toNumber() : 0.3);
    }

    static inline const EaseRef ease = std::make_shared<ElasticIn>();
};

}  // namespace tween
