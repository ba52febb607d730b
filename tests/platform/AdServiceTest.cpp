/*
 * Checks the ad service in two states. With no backend installed, it reports no support, refuses
 * loads and is never ready. With a fake backend installed, calls are forwarded to the fake, whose
 * readiness the test scripts and whose call log it compares.
 */
#include <gtest/gtest.h>

#include "platform/net/AdService.h"
#include "platform/net/FakeAdBackend.h"

using namespace platform;

TEST(AdServiceTest, DesktopHasNoAdvertising) {
    EXPECT_FALSE(AdService::isSupported());
    AdService::init("android", "ios");
    EXPECT_FALSE(AdService::loadInterstitial("unit", false, "iosUnit"));
    EXPECT_FALSE(AdService::isInterstitialReady());
    // Without a backend this call has to simply return; there is nothing to check afterwards.
    AdService::showPendingInterstitial();
}

TEST(AdServiceTest, FakeRecordsCallsAndScriptsReadiness) {
    auto fake = std::make_shared<FakeAdBackend>();
    auto previous = AdService::setBackend(fake);
    EXPECT_TRUE(AdService::isSupported());
    AdService::init("a-start", "i-start");
    EXPECT_TRUE(AdService::loadInterstitial("a-unit", false, "i-unit"));
    EXPECT_FALSE(AdService::loadInterstitial("a-unit", false, "i-unit"));  // one is pending
    EXPECT_FALSE(AdService::isInterstitialReady());
    fake->makeReady();
    EXPECT_TRUE(AdService::isInterstitialReady());
    AdService::showPendingInterstitial();
    // Showing the interstitial uses it up, so readiness falls back to false.
    EXPECT_FALSE(AdService::isInterstitialReady());
    // The log holds the second, refused load as well, and it has no entries for isSupported.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{
                               "init a-start i-start", "loadInterstitial a-unit false i-unit",
                               "loadInterstitial a-unit false i-unit", "isInterstitialReady",
                               "isInterstitialReady", "showPendingInterstitial", "isInterstitialReady"}));
    // Putting the previous backend back returns the service to unsupported, so later tests see the
    // default again.
    AdService::setBackend(previous);
    EXPECT_FALSE(AdService::isSupported());
}
