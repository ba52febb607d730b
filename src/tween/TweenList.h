#pragma once
// The tweens of one target, in registration order, hung on the target itself (an attachment
// slot), so a target finds its tweens without hashing. A disabled tween leaves the list at the end
// of the frame in which it was disabled (lookups skip it until then); a re-enabled tween registers
// again. `live` counts the tweens of the list that are not disabled (each once), so a newcomer
// knows without a walk whether any other tween could give way to it.

#include <cstdint>

#include "platform/value/Object.h"
#include "tween/TweenRefs.h"

namespace tween {

class Tween;

// (64 bytes: registering, counting and releasing a tween read no other block. The counts below
// share the last bytes of `tweens`' alignment padding. Not over-aligned on purpose: aligned
// allocations between the tweens of a set-up loop spread them apart in memory.)
struct TweenList : platform::ObjectAttachment {
    [[no_unique_address]] TweenRefs tweens;
    std::uint32_t live = 0;
    // Marks the list as seen by one operation over a tween's targets (a list counts once per tween).
    std::uint32_t seenBy = 0;
    // Position in the engine's list of registered targets; -1 while not registered.
    int registryIndex = -1;
};
static_assert(sizeof(TweenList) == 64);

}  // namespace tween
