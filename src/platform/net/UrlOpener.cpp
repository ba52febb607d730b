/*
 * Keeps the session's opener in a per-session part that starts with a TraceUrlOpener, and provides
 * the functions that read and swap it.
 */
#include "platform/net/UrlOpener.h"

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/net/TraceUrlOpener.h"
#include "platform/net/WebAddress.h"

namespace platform {

namespace {
struct SessionUrlOpener {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::shared_ptr<UrlOpener> opener = std::make_shared<TraceUrlOpener>();
};
std::shared_ptr<UrlOpener>& current() {
    return Session::current().part<SessionUrlOpener>().opener;
}
}  // namespace

UrlOpener& urlOpener() {
    return *current();
}

std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener) {
    auto old = current();
    // Null installs a fresh TraceUrlOpener, so the held pointer stays non-null for urlOpener() to
    // dereference.
    current() = opener ? std::move(opener) : std::make_shared<TraceUrlOpener>();
    return old;
}

void TraceUrlOpener::open(const std::string& url, const std::string&) {
    trace("navigateToURL: " + printableAddress(url));
}

}  // namespace platform
