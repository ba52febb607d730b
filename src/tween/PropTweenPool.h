#pragma once
// Storage of a tween's (or a plugin's) property records. The first few live inside the owner, so
// a typical tween allocates no record and renders from memory next to its own; records never move
// (the lists link them by address) until the pool is cleared. The pool also keeps alive what its
// records write through (a dynamic slot, a setter method, a plugin's own target), so records and
// their extras own nothing and a dying tween does not read them.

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

    PropTween& acquire() {
        if (used_ < kInline) {
            // The inline storage is built on first use: a new tween does not write (and a dying
            // one does not read) the lines of records it never made.
            PropTween* r = ::new (static_cast<void*>(&inline_[used_])) PropTween{};
            r->extra = ::new (static_cast<void*>(&extras_[used_])) PropTweenExtra{};
            ++used_;
            return *r;
        }
        auto spilled = std::make_shared<Spilled>();
        spilled->record.extra = &spilled->extra;
        PropTween& record = spilled->record;
        kept_.push_back(std::move(spilled));
        return record;
    }
    // Keeps `held` alive as long as the records (until the pool is cleared or destroyed).
    void keep(std::shared_ptr<void> held) { kept_.push_back(std::move(held)); }
    void clear() {
        used_ = 0;
        kept_.clear();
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
    static_assert(std::is_trivially_destructible_v<PropTween> &&
                  std::is_trivially_destructible_v<PropTweenExtra>);

    // (The raw storage first: what a new pool writes and a dying one reads lies together at the
    // end, next to the owner's own fields.)
    std::array<Storage<PropTween>, kInline> inline_;  // hot: read by every render
    std::array<Storage<PropTweenExtra>, kInline> extras_;
    std::size_t used_ = 0;
    // The records beyond the inline ones, and what the records write through.
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace tween
