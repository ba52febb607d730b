#pragma once
// A scriptable advertising service for tests: says it is supported (or not), records every call
// as one line ("init <android> <ios>", "loadInterstitial <android> <show> <ios>",
// "isInterstitialReady", "showPendingInterstitial"), and makes a requested interstitial ready when
// the test says so (or at once, with readyOnLoad). Showing consumes the ready interstitial.

#include <string>
#include <vector>

#include "platform/net/AdBackend.h"

namespace platform {

class FakeAdBackend : public AdBackend {
public:
    bool supported = true;
    bool readyOnLoad = false;  // a request becomes ready at once
    bool refuseWhilePending = true;
    bool ready = false;
    bool pending = false;
    std::vector<std::string> calls;

    bool isSupported() override { return supported; }
    void init(const std::string& androidId, const std::string& iosId) override {
        calls.push_back("init " + androidId + " " + iosId);
    }
    bool loadInterstitial(const std::string& androidUnitId, bool showImmediately,
                          const std::string& iosUnitId) override {
        calls.push_back("loadInterstitial " + androidUnitId + " " + (showImmediately ? "true" : "false") +
                        " " + iosUnitId);
        if (pending && refuseWhilePending) return false;
        pending = true;
        if (readyOnLoad) makeReady();
        return true;
    }
    bool isInterstitialReady() override {
        calls.push_back("isInterstitialReady");
        return ready;
    }
    void showPendingInterstitial() override {
        calls.push_back("showPendingInterstitial");
        ready = false;
        pending = false;
    }
    // The requested interstitial has arrived.
    void makeReady() { ready = true; }
};

}  // namespace platform
