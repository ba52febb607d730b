#include "shell/Tracker.h"

#include "platform/core/Session.h"

namespace shell {

namespace {
// The factory is a part of the session: the session's end forgets it.
struct InstalledFactory {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    Tracker::Factory factory;
};

Tracker::Factory& installedFactory() {
    return platform::Session::current().part<InstalledFactory>().factory;
}
}  // namespace

const Tracker::Factory& Tracker::factory() {
    return installedFactory();
}

Tracker::Factory Tracker::setFactory(Factory f) {
    Factory previous = std::move(installedFactory());
    installedFactory() = std::move(f);
    return previous;
}

}  // namespace shell
