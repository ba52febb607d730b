#pragma once
// Storage of a tween's (or a plugin's) property records. The first few live inside the owner, so
// a typical tween allocates no record and renders from memory next to its own; records never move
// (the lists link them by address) until the pool is cleared.

#include <array>
#include <memory>
#include <vector>

#include "tween/PropTween.h"

namespace tween {

class PropTweenPool {
public:
    static constexpr std::size_t kInline = 3;

    PropTween& acquire() {
        if (used_ < kInline) {
            PropTween& r = inline_[used_++];
            r = PropTween{};
            return r;
        }
        overflow_.push_back(std::make_unique<PropTween>());
        return *overflow_.back();
    }
    void clear() {
        for (std::size_t i = 0; i < used_; ++i) inline_[i] = PropTween{};
        used_ = 0;
        overflow_.clear();
    }

private:
    std::array<PropTween, kInline> inline_;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<PropTween>> overflow_;
};

}  // namespace tween
