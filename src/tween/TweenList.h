#pragma once
// The tweens of one target, in registration order, hung on the target itself (an attachment
// slot), so a target finds its tweens without hashing. A disabled tween leaves the list at the end
// of the frame in which it was disabled (lookups skip it until then); a re-enabled tween registers
// again.

#include "platform/value/Object.h"
#include "tween/TweenRefs.h"

namespace tween {

class Tween;

// (At most 64 bytes: registering and releasing a tween read no other block. Not over-aligned on
// purpose: aligned allocations between the tweens of a set-up loop spread them apart in memory.)
struct TweenList : platform::ObjectAttachment {
    [[no_unique_address]] TweenRefs tweens;
    // Position in the engine's list of registered targets; -1 while not registered.
    int registryIndex = -1;
};
static_assert(sizeof(TweenList) <= 64);

}  // namespace tween
