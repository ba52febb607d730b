#include "tween/Ease.h"

#include <limits>

namespace tween {

using platform::Value;

const std::shared_ptr<std::vector<Value>>& Ease::_baseParams() {
    static const auto params = std::make_shared<std::vector<Value>>(std::vector<Value>{0, 0, 1, 1});
    return params;
}

Ease::Ease(platform::FunctionRef func, const std::vector<Value>* extraParams, double type, double power)
    : _func(std::move(func)),
      _p1(std::numeric_limits<double>::quiet_NaN()),
      _p2(_p1),
      _p3(_p1),
      _type(platform::toInt32(type)),
      _power(platform::toInt32(power)) {
    if (extraParams) {
        _params = std::make_shared<std::vector<Value>>(*_baseParams());
        _params->insert(_params->end(), extraParams->begin(), extraParams->end());
    } else {
        _params = _baseParams();
    }
}

double Ease::getRatio(double p) const {
    if (_func) {
        (*_params)[0] = p;
        return _func->call(platform::Args(_params->data(), _params->size())).toNumber();
    }
    return powerRatio(_type, _power, p);
}

EaseRef Ease::config(platform::Args) const {
    return std::static_pointer_cast<Ease>(std::const_pointer_cast<Object>(shared_from_this()));
}

}  // namespace tween
