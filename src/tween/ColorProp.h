#pragma once
// One colour property tweened channel by channel: start and change of the red term (with any
// bits above the red byte), of the green byte and of the blue byte.

#include <cstdint>
#include <string>

#include "tween/NumberProperty.h"

namespace tween {

struct ColorProp {
    platform::ObjectRef t;
    std::string p;
    bool f = false;  // the property is a function, written by calling it
    std::int32_t rs = 0, rc = 0;
    std::int32_t gs = 0, gc = 0;
    std::int32_t bs = 0, bc = 0;
    NumberProperty property;  // p of t, resolved once
};

}  // namespace tween
