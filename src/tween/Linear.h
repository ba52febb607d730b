#pragma once
// The linear ease. All five class fields are the same shared instance.

#include "tween/Ease.h"

namespace tween {

class Linear : public Ease {
public:
    Linear() : Ease(nullptr, nullptr, 1, 0) {}
    std::string className() const override { return "Linear"; }

    static const EaseRef& instance() {
        static const EaseRef linear = std::make_shared<Linear>();
        return linear;
    }
    static inline const EaseRef easeNone = instance();
    static inline const EaseRef ease = instance();
    static inline const EaseRef easeIn = instance();
    static inline const EaseRef easeOut = instance();
    static inline const EaseRef easeInOut = instance();
};

}  // namespace tween
