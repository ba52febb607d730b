#include "platform/net/AdService.h"

#include "platform/core/Session.h"
#include "platform/net/UnsupportedAdBackend.h"

namespace platform {

namespace {
struct SessionAdBackend {
    static constexpr SessionTier kSessionTier = SessionTier::Services;
    std::shared_ptr<AdBackend> backend = std::make_shared<UnsupportedAdBackend>();
};
std::shared_ptr<AdBackend>& installedBackend() {
    return Session::current().part<SessionAdBackend>().backend;
}
}  // namespace

bool AdService::isSupported() {
    return installedBackend()->isSupported();
}
void AdService::init(const std::string& androidId, const std::string& iosId) {
    installedBackend()->init(androidId, iosId);
}
bool AdService::loadInterstitial(const std::string& androidUnitId, bool showImmediately,
                                 const std::string& iosUnitId) {
    return installedBackend()->loadInterstitial(androidUnitId, showImmediately, iosUnitId);
}
bool AdService::isInterstitialReady() {
    return installedBackend()->isInterstitialReady();
}
void AdService::showPendingInterstitial() {
    installedBackend()->showPendingInterstitial();
}

std::shared_ptr<AdBackend> AdService::setBackend(std::shared_ptr<AdBackend> backend) {
    auto old = installedBackend();
    installedBackend() = backend ? std::move(backend) : std::make_shared<UnsupportedAdBackend>();
    return old;
}

}  // namespace platform
