#pragma once
// The error a tween raises to its creator (a null target).

#include <stdexcept>
#include <string>

namespace tween {

class TweenError : public std::runtime_error {
public:
    explicit TweenError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tween
