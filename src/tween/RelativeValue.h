#pragma once
// End values written as texts: "+=50" adds 50 to the start, "-=2.5" subtracts 2.5; the first
// character followed by "1" gives the sign, so any other operator gives 0.

#include <string>

#include "platform/value/Value.h"

namespace tween {

inline bool isRelativeText(const std::string& text) {
    return text.size() >= 2 && text[1] == '=';
}

inline double relativeChange(const std::string& text) {
    double sign = platform::toInt32(platform::stringToNumber(std::string(1, text[0]) + "1"));
    return sign * platform::stringToNumber(text.substr(2));
}

}  // namespace tween
