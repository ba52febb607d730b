#pragma once
// Shared parameters of the elastic eases: amplitude (_p1), period (_p2) and phase shift (_p3).

#include <cmath>

#include "tween/Ease.h"

namespace tween {

class ElasticEase : public Ease {
public:
    static constexpr double _2PI = 6.283185307179586;

protected:
    ElasticEase(double amplitude, double period, double defaultPeriod) {
        _p1 = (amplitude == 0 || std::isnan(amplitude)) ? 1 : amplitude;
        _p2 = (period == 0 || std::isnan(period)) ? defaultPeriod : period;
        // An arcsine that is NaN (amplitude below 1) or 0 counts as 0.
        double a = std::asin(1 / _p1);
        _p3 = _p2 / _2PI * ((std::isnan(a) || a == 0) ? 0 : a);
    }
    static double amplitudeOf(platform::Args params) { return params.size() > 0 ? params[0].toNumber() : 1; }
    static double periodOf(platform::Args params) { return params.size() > 1 ? params[1].toNumber() : 0.3; }
};

}  // namespace tween
