#include "platform/net/AdService.h"

#include "platform/core/Session.h"
#include "platform/net/UnsupportedAdBackend.h"

namespace platform {

namespace {
struct SessionAdBackend {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::shared_ptr<AdBackend> backend = std::make_shared<UnsupportedAdBackend>();
};
std::shared_ptr<AdBackend>& current() {
    return Session::current().part<SessionAdBackend>().backend;
}
}  // namespace

bool AdService::isSupported() {
    return current()->isSupported();
}
void AdService::init(const std::string& androidId, const std::string& iosId) {
    current()->init(androidId, iosId);
}
bool AdService::loadInterstitial(const std::string& androidUnitId, bool showImmediately,
                                 const std::string& iosUnitId) {
    return current()->loadInterstitial(androidUnitId, showImmediately, iosUnitId);
}
bool AdService::isInterstitialReady() {
    return current()->isInterstitialReady();
}
void AdService::showPendingInterstitial() {
    current()->showPendingInterstitial();
}

std::shared_ptr<AdBackend> AdService::setBackend(std::shared_ptr<AdBackend> backend) {
    auto old = current();
    current() = backend ? std::move(backend) : std::make_shared<UnsupportedAdBackend>();
    return old;
}

}  // namespace platform
