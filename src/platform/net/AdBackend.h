#pragma once
// What stands behind AdService: the desktop has no advertising service (UnsupportedAdBackend);
// tests install a FakeAdBackend.

#include <string>

namespace platform {

class AdBackend {
public:
    virtual ~AdBackend() = default;
    virtual bool isSupported() = 0;
    virtual void init(const std::string& androidId, const std::string& iosId) = 0;
    // Requests one full-screen advertisement; false when the request is refused (one is pending).
    virtual bool loadInterstitial(const std::string& androidUnitId, bool showImmediately,
                                  const std::string& iosUnitId) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showPendingInterstitial() = 0;
};

}  // namespace platform
