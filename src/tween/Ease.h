#pragma once
// An ease maps the linear progress of a tween (0 to 1) to the ratio its properties move by.
// Power eases (type 1 out, 2 in, 3 in-out; power 0 linear to 4 quintic) are also evaluated
// inline by the tweens from `_type` and `_power`; type 0 eases are always asked through getRatio.
//
// Eases are shared by every tween that names them (`Back::easeOut`, ...), so an ease cannot change
// once made: its fields are set by the constructor only, and other parameters make a new ease
// (`config`).

#include <limits>
#include <memory>
#include <vector>

#include "platform/value/Function.h"

namespace tween {

class Ease;
using EaseRef = std::shared_ptr<Ease>;

class Ease : public platform::Object {
public:
    // A legacy function ease gets (p, 0, 1, 1) followed by extraParams.
    explicit Ease(platform::FunctionRef func = nullptr,
                  const std::vector<platform::Value>* extraParams = nullptr, double type = 0,
                  double power = 0);

    std::string className() const override { return "Ease"; }

    virtual double getRatio(double p) const;
    // A new ease of the same family with other parameters; eases without parameters return
    // themselves (only the families declare parameters).
    virtual EaseRef config(platform::Args params) const;

    // The power-ease formula shared with the tweens' inline evaluation.
    [[gnu::always_inline]] static double powerRatio(int type, int power, double p) {
        double r = type == 1 ? 1 - p : type == 2 ? p : (p < 0.5 ? p * 2 : (1 - p) * 2);
        switch (power) {
            case 1:
                r *= r;
                break;
            case 2:
                r *= r * r;
                break;
            case 3:
                r *= r * (r * r);
                break;
            case 4:
                r *= r * (r * (r * r));
                break;
            default:
                break;
        }
        return type == 1 ? 1 - r : type == 2 ? r : (p < 0.5 ? r / 2 : 1 - r / 2);
    }

    const platform::FunctionRef _func;
    // Legacy arguments: a place for the progress, then 0, 1, 1 and the extra parameters. A call
    // passes a copy with the progress in its place, so asking an ease writes nothing.
    const std::shared_ptr<const std::vector<platform::Value>> _params;
    const double _p1, _p2, _p3;
    const int _type;
    const int _power;
    const bool _calcEnd = false;

    // [0, 0, 1, 1], shared by every legacy ease without extra parameters.
    static const std::shared_ptr<const std::vector<platform::Value>>& _baseParams();

protected:
    // A family ease: no function, type 0 (so tweens ask getRatio), with its parameters (NaN: unset).
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    explicit Ease(double p1, double p2 = kUnset, double p3 = kUnset);
};

}  // namespace tween
