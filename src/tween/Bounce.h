/*
 * Each member is one instance made during static initialization and shared by every user, separate
 * from each ease class's own ease member.
 */
#pragma once
// Ready-made shared bounce eases.

#include "tween/BounceIn.h"
#include "tween/BounceInOut.h"
#include "tween/BounceOut.h"

namespace tween {

struct Bounce {
    static inline const EaseRef easeOut = std::make_shared<BounceOut>();
    static inline const EaseRef easeIn = std::make_shared<BounceIn>();
    static inline const EaseRef easeInOut = std::make_shared<BounceInOut>();
};

}  // namespace tween
