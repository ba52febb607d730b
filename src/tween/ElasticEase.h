#pragma once
// Shared parameters of the elastic eases: amplitude (_p1), period (_p2) and phase shift (_p3).

#include <cmath>

#include "tween/Ease.h"

namespace tween {

class ElasticEase : public Ease {
public:
    static constexpr double _2PI = 6.283185307179586;

protected:
    ElasticEase(double amplitude, double period, double defaultPeriod)
        : ElasticEase(unsetToDefault(amplitude, 1), unsetToDefault(period, defaultPeriod)) {}
    static double amplitudeOf(platform::Args params) { return params.size() > 0 ? params[0].toNumber() : 1; }
    static double periodOf(platform::Args params) { return params.size() > 1 ? params[1].toNumber() : 0.3; }

private:
    ElasticEase(double amplitude, double period) : Ease(amplitude, period, phaseShift(amplitude, period)) {}
    static double unsetToDefault(double v, double fallback) {
        return (v == 0 || std::isnan(v)) ? fallback : v;
    }
    static double phaseShift(double amplitude, double period) {
        // An arcsine that is NaN (amplitude below 1) or 0 counts as 0.
        double a = std::asin(1 / amplitude);
        return period / _2PI * ((std::isnan(a) || a == 0) ? 0 : a);
    }
};

}  // namespace tween
