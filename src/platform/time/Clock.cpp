#include "platform/time/Clock.h"

#include <cmath>

namespace platform {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

double RealClock::epochMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {
std::shared_ptr<Clock>& current() {
    static std::shared_ptr<Clock> c = std::make_shared<RealClock>();
    return c;
}
}  // namespace

Clock& clock() {
    return *current();
}

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c) {
    auto old = current();
    current() = c ? std::move(c) : std::make_shared<RealClock>();
    return old;
}

int getTimer() {
    return static_cast<int>(std::floor(clock().nowMs()));
}

}  // namespace platform
