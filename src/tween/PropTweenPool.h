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

    PropTweenPool() = default;
    PropTweenPool(const PropTweenPool&) = delete;
    PropTweenPool& operator=(const PropTweenPool&) = delete;

    PropTween& acquire() {
        if (used_ < kInline) {
            PropTween& r = inline_[used_];
            r = PropTween{};
            extras_[used_] = PropTweenExtra{};
            r.extra = &extras_[used_];
            ++used_;
            return r;
        }
        overflow_.push_back(std::make_unique<Spilled>());
        Spilled& spilled = *overflow_.back();
        spilled.record.extra = &spilled.extra;
        return spilled.record;
    }
    void clear() {
        for (std::size_t i = 0; i < used_; ++i) extras_[i] = PropTweenExtra{};
        used_ = 0;
        overflow_.clear();
    }

private:
    struct Spilled {
        PropTween record;
        PropTweenExtra extra;
    };
    std::array<PropTween, kInline> inline_;  // hot: read by every render
    std::size_t used_ = 0;
    std::array<PropTweenExtra, kInline> extras_;
    std::vector<std::unique_ptr<Spilled>> overflow_;
};

}  // namespace tween
