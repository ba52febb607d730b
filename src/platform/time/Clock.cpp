#include "platform/time/Clock.h"

#include <cmath>

#include "platform/core/SessionService.h"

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
std::shared_ptr<Clock> realClock() {
    return std::make_shared<RealClock>();
}
// The session's clock: a real one until a front end or a test installs another.
using SessionClock = SessionService<Clock, realClock, SessionTier::Basics>;
}  // namespace

Clock& clock() {
    return SessionClock::get();
}

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c) {
    return SessionClock::install(std::move(c));
}

int getTimer() {
    return static_cast<int>(std::floor(clock().nowMs()));
}

}  // namespace platform
