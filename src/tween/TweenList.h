#pragma once
// The tweens of one target, in registration order, hung on the target itself (an attachment
// slot), so a target finds its tweens without hashing. Disabled tweens stay listed until the
// engine's periodic purge.

#include <memory>
#include <vector>

#include "platform/value/Object.h"

namespace tween {

class Tween;

struct TweenList : platform::ObjectAttachment {
    std::vector<std::shared_ptr<Tween>> tweens;
    // Position in the engine's list of registered targets; -1 while not registered.
    int registryIndex = -1;
};

}  // namespace tween
