/*
 * Holds one default instance of each elastic ease, made at static initialisation and separate from
 * each class's own `ease` field.
 */
#pragma once
// Ready-made shared elastic eases.

#include "tween/ElasticIn.h"
#include "tween/ElasticInOut.h"
#include "tween/ElasticOut.h"

namespace tween {

struct Elastic {
    static inline const EaseRef easeOut = std::make_shared<ElasticOut>();
    static inline const EaseRef easeIn = std::make_shared<ElasticIn>();
    static inline const EaseRef easeInOut = std::make_shared<ElasticInOut>();
};

}  // namespace tween
