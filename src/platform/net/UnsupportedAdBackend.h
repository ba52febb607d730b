#pragma once
// The desktop's advertising service: there is none. isSupported() is false; every call does nothing.

#include <string>

#include "platform/net/AdBackend.h"

namespace platform {

class UnsupportedAdBackend : public AdBackend {
public:
    bool isSupported() override { return false; }
    void init(const std::string&, const std::string&) override {}
    bool loadInterstitial(const std::string&, bool, const std::string&) override { return false; }
    bool isInterstitialReady() override { return false; }
    void showPendingInterstitial() override {}
};

}  // namespace platform
