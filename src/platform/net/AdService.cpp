/*
 * Forwards each static AdService call to the session's AdBackend, held by a SessionService at the
 * Services tier. When no backend has been installed, unsupportedBackend provides an
 * UnsupportedAdBackend.
 */
#include "platform/net/AdService.h"

#include "platform/core/SessionService.h"
#include "platform/net/UnsupportedAdBackend.h"

namespace platform {

namespace {
// The fallback factory handed to SessionService; each call makes a new backend.
std::shared_ptr<AdBackend> unsupportedBackend() {
    return std::make_shared<UnsupportedAdBackend>();
}
using SessionAdBackend = SessionService<AdBackend, unsupportedBackend, SessionTier::Services>;
}  // namespace

bool AdService::isSupported() {
    return SessionAdBackend::get().isSupported();
}
void AdService::init(const std::string& androidId, const std::string& iosId) {
    SessionAdBackend::get().init(androidId, iosId);
}
bool AdService::loadInterstitial(const std::string& androidUnitId, bool showImmediately,
                                 const std::string& iosUnitId) {
    return SessionAdBackend::get().loadInterstitial(androidUnitId, showImmediately, iosUnitId);
}
bool AdService::isInterstitialReady() {
    return SessionAdBackend::get().isInterstitialReady();
}
void AdService::showPendingInterstitial() {
    SessionAdBackend::get().showPendingInterstitial();
}

// The backend that was replaced is returned so the caller can install it again later.
std::shared_ptr<AdBackend> AdService::setBackend(std::shared_ptr<AdBackend> backend) {
    return SessionAdBackend::install(std::move(backend));
}

}  // namespace platform
