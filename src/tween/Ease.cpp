/*
 * Evaluates an ease in one of two ways. An ease with no function uses the inline power formula
 * from _type and _power. A legacy function ease instead calls its function with a copy of its
 * shared argument list, with the progress written into the first place. Family eases share the
 * base list and keep their own numbers in _p1 to _p3.
 */
#include "tween/Ease.h"

#include <algorithm>
#include <array>

namespace tween {

using platform::Value;

const std::shared_ptr<const std::vector<Value>>& Ease::_baseParams() {
    static const std::shared_ptr<const std::vector<Value>> params =
        std::make_shared<const std::vector<Value>>(std::vector<Value>{0, 0, 1, 1});
    return params;
}

namespace {

std::shared_ptr<const std::vector<Value>> legacyParams(const std::vector<Value>* extraParams) {
    // With extra parameters each ease gets its own list: for example, extras {5, 6} give [0, 0, 1,
    // 1, 5, 6].
    if (!extraParams) return Ease::_baseParams();
    auto params = std::make_shared<std::vector<Value>>(*Ease::_baseParams());
    params->insert(params->end(), extraParams->begin(), extraParams->end());
    return params;
}

}  // namespace

Ease::Ease(platform::FunctionRef func, const std::vector<Value>* extraParams, double type, double power)
    : _func(std::move(func)),
      _params(legacyParams(extraParams)),
      _p1(kUnset),
      _p2(kUnset),
      _p3(kUnset),
      _type(platform::toInt32(type)),
      _power(platform::toInt32(power)) {}

Ease::Ease(double p1, double p2, double p3)
    : _params(_baseParams()), _p1(p1), _p2(p2), _p3(p3), _type(0), _power(0) {}

double Ease::getRatio(double p) const {
    if (!_func) return powerRatio(_type, _power, p);
    // The arguments of this call only: the function may ask another legacy ease (or this one)
    // before it reads its own, and those without extra parameters share one list.
    const std::vector<Value>& params = *_params;
    constexpr std::size_t kInline = 8;
    // Lists of up to eight values are copied into a stack array, so most calls make no heap
    // allocation. Longer lists are copied into a vector.
    if (params.size() <= kInline) {
        std::array<Value, kInline> args;
        std::copy(params.begin(), params.end(), args.begin());
        args[0] = p;
        return _func->call(platform::Args(args.data(), params.size())).toNumber();
    }
    std::vector<Value> args(params);
    args[0] = p;
    return _func->call(platform::Args(args.data(), args.size())).toNumber();
}

// Returns this same ease through its own shared pointer, so the ease must already be owned by a
// shared_ptr for shared_from_this to work.
EaseRef Ease::config(platform::Args) const {
    return std::static_pointer_cast<Ease>(std::const_pointer_cast<Object>(shared_from_this()));
}

}  // namespace tween
