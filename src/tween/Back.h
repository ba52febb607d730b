/*
 * Holds one shared instance of each back ease at its default overshoot, created once and handed to
 * every caller.
 */
#pragma once
// Ready-made shared back eases.

#include "tween/BackIn.h"
#include "tween/BackInOut.h"
#include "tween/BackOut.h"

namespace tween {

struct Back {
    static inline const EaseRef easeOut = std::make_shared<BackOut>();
    static inline const EaseRef easeIn = std::make_shared<BackIn>();
    static inline const EaseRef easeInOut = std::make_shared<BackInOut>();
};

}  // namespace tween
