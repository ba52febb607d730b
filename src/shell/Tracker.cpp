#include "shell/Tracker.h"

namespace shell {

namespace {
Tracker::Factory& installed() {
    static Tracker::Factory f;
    return f;
}
}  // namespace

const Tracker::Factory& Tracker::factory() {
    return installed();
}

Tracker::Factory Tracker::setFactory(Factory f) {
    Factory previous = std::move(installed());
    installed() = std::move(f);
    return previous;
}

}  // namespace shell
