#pragma once
// One run of the game. Everything that exists once per run hangs off the session as a part: the
// class registry and the symbol library, timers, the sound mixer, network transfers, the enter-frame
// registry, the clock and the random source, counters of the display list, and the state of the
// layers above (the tween engine, the sound manager). A part is made on first use and lives until
// the session ends; `end()` is the one place that tears a run down. The runtime ends the session
// when it is destroyed; code and tests that run without a runtime end it themselves.
//
// Parts end by tier, highest first, so a part never outlives what it holds: the game's state (which
// holds tweens and channels) before the engines, the engines before the services that run their
// callbacks, those before the display counters and registries, those before the library, and the
// clock and random source last. Within a tier the part made last ends first. A part's destructor may
// use the parts of lower tiers; a part used again after the end comes back fresh.

#include <memory>
#include <vector>

namespace platform {

enum class SessionTier {
    Basics = 0,    // clock, random source, listener order
    Library = 1,   // class registry, symbol library, sound definitions
    Display = 2,   // enter-frame registry, pointer, timeline counters
    Services = 3,  // timers, sounds, transfers, stored objects, exit hooks, outside world
    Engine = 4,    // the tween engine
    Game = 5,      // the game's own state (the sound manager, the room engine's statics)
};

class Session {
public:
    // The session of this process.
    static Session& current();

    // The part of type T, made on first use. T is default-constructible and names its tier as
    // `static constexpr SessionTier kSessionTier`.
    template <class T>
    T& part() {
        const std::size_t slot = slotOf<T>();
        if (slot < parts_.size() && parts_[slot]) return *static_cast<T*>(parts_[slot].get());
        return *static_cast<T*>(make(slot, std::make_shared<T>()));
    }
    // The part of type T, or null when it has not been made.
    template <class T>
    T* findPart() const {
        const std::size_t slot = slotOf<T>();
        return slot < parts_.size() ? static_cast<T*>(parts_[slot].get()) : nullptr;
    }

    // Ends every part in tier order; the next use of a part makes a fresh one.
    void end();
    // True while end() runs.
    bool ending() const { return ending_; }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    Session() = default;
    ~Session() = default;

    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = registerSlot(T::kSessionTier);
        return slot;
    }
    static std::size_t registerSlot(SessionTier tier);
    void* make(std::size_t slot, std::shared_ptr<void> part);

    std::vector<std::shared_ptr<void>> parts_;
    // Slots in the order their parts were made.
    std::vector<std::size_t> made_;
    bool ending_ = false;
};

}  // namespace platform
