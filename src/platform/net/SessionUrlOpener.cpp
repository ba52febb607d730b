// The session's URL opener and the functions that read and install it; above the openers.

#include "platform/core/Session.h"
#include "platform/net/TraceUrlOpener.h"
#include "platform/net/UrlOpener.h"

namespace platform {

namespace {
struct SessionUrlOpener {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::shared_ptr<UrlOpener> opener = std::make_shared<TraceUrlOpener>();
};
std::shared_ptr<UrlOpener>& installedOpener() {
    return Session::current().part<SessionUrlOpener>().opener;
}
}  // namespace

UrlOpener& urlOpener() {
    return *installedOpener();
}

std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener) {
    auto old = installedOpener();
    installedOpener() = opener ? std::move(opener) : std::make_shared<TraceUrlOpener>();
    return old;
}

}  // namespace platform
