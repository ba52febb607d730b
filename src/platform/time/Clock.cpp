#include "platform/time/Clock.h"

#include <cmath>

#include "platform/core/Session.h"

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
// The session's clock: a real one until a front end or a test installs another.
struct SessionClock {
    static constexpr SessionTier kSessionTier = SessionTier::Basics;
    std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
};
std::shared_ptr<Clock>& installedClock() {
    return Session::current().part<SessionClock>().clock;
}
}  // namespace

Clock& clock() {
    return *installedClock();
}

std::shared_ptr<Clock> setClock(std::shared_ptr<Clock> c) {
    auto old = installedClock();
    installedClock() = c ? std::move(c) : std::make_shared<RealClock>();
    return old;
}

int getTimer() {
    return static_cast<int>(std::floor(clock().nowMs()));
}

}  // namespace platform
