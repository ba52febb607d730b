#pragma once
// The tweens of one target, in registration order, hung on the target itself (an attachment
// slot), so a target finds its tweens without hashing. A disabled tween leaves the list at the end
// of the frame in which it was disabled (lookups skip it until then); a re-enabled tween registers
// again. `live` counts the tweens of the list that are not disabled (each once), so a newcomer
// knows without a walk whether any other tween could give way to it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Object.h"

namespace tween {

class Tween;

struct TweenList : platform::ObjectAttachment {
    std::vector<std::shared_ptr<Tween>> tweens;
    std::uint32_t live = 0;
    // Marks the list as seen by one operation over a tween's targets (a list counts once per tween).
    std::uint32_t seenBy = 0;
    // Position in the engine's list of registered targets; -1 while not registered.
    int registryIndex = -1;
};

}  // namespace tween
