#pragma once
// Storage of a tween's (or a plugin's) property records. The first few live inside the owner, so
// a typical tween allocates no record and renders from memory next to its own; records never move
// (the lists link them by address) until the pool is cleared.

#include <array>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "tween/PropTween.h"

namespace tween {

class PropTweenPool {
public:
    static constexpr std::size_t kInline = 3;

    PropTweenPool() = default;
    PropTweenPool(const PropTweenPool&) = delete;
    PropTweenPool& operator=(const PropTweenPool&) = delete;
    ~PropTweenPool() { destroyExtras(); }

    PropTween& acquire() {
        if (used_ < kInline) {
            // The inline storage is built on first use: a new tween does not write (and a dying
            // one does not read) the lines of records it never made.
            PropTween* r = ::new (static_cast<void*>(&inline_[used_])) PropTween{};
            r->extra = ::new (static_cast<void*>(&extras_[used_])) PropTweenExtra{};
            ++used_;
            return *r;
        }
        overflow_.push_back(std::make_unique<Spilled>());
        Spilled& spilled = *overflow_.back();
        spilled.record.extra = &spilled.extra;
        return spilled.record;
    }
    void clear() {
        destroyExtras();
        used_ = 0;
        overflow_.clear();
    }

private:
    struct Spilled {
        PropTween record;
        PropTweenExtra extra;
    };
    // Raw storage of one object (built by acquire, ended by clear or the destructor).
    template <class T>
    struct alignas(T) Storage {
        unsigned char bytes[sizeof(T)];
    };
    static_assert(std::is_trivially_destructible_v<PropTween>);

    void destroyExtras() {
        for (std::size_t i = 0; i < used_; ++i)
            std::launder(reinterpret_cast<PropTweenExtra*>(&extras_[i]))->~PropTweenExtra();
    }

    std::array<Storage<PropTween>, kInline> inline_;  // hot: read by every render
    std::size_t used_ = 0;
    std::array<Storage<PropTweenExtra>, kInline> extras_;
    std::vector<std::unique_ptr<Spilled>> overflow_;
};

}  // namespace tween
