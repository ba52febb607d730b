#pragma once
// The advertising extension's static interface, as the game calls it. The calls go to the
// installed AdBackend: on the desktop an UnsupportedAdBackend (isSupported() is false), in tests a
// FakeAdBackend.

#include <memory>
#include <string>

#include "platform/net/AdBackend.h"

namespace platform {

class AdService {
public:
    static bool isSupported();
    static void init(const std::string& androidId, const std::string& iosId);
    static bool loadInterstitial(const std::string& androidUnitId, bool showImmediately = false,
                                 const std::string& iosUnitId = "");
    static bool isInterstitialReady();
    static void showPendingInterstitial();

    // Installs a backend; returns the previous one. Null goes back to the unsupported one.
    static std::shared_ptr<AdBackend> setBackend(std::shared_ptr<AdBackend> backend);
};

}  // namespace platform
