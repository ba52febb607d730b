#pragma once
// The game takes positions to the nearest integer with halves going up.

#include <cmath>

namespace room {

inline double nearest(double v) {
    return std::floor(v + 0.5);
}

}  // namespace room
