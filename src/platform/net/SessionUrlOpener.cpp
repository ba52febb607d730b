// The session's URL opener and the functions that read and install it; above the openers.

#include "platform/core/SessionService.h"
#include "platform/net/TraceUrlOpener.h"
#include "platform/net/UrlOpener.h"

namespace platform {

namespace {
std::shared_ptr<UrlOpener> tracingOpener() {
    return std::make_shared<TraceUrlOpener>();
}
using SessionUrlOpener = SessionService<UrlOpener, tracingOpener, SessionTier::Services>;
}  // namespace

UrlOpener& urlOpener() {
    return SessionUrlOpener::get();
}

std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener) {
    return SessionUrlOpener::install(std::move(opener));
}

}  // namespace platform
