/*
 * Exercises the tracking cookies' text forms, debug text, stored-object form and expiry under a
 * virtual clock, so every time is fixed. A cookie prints its fields in order, joined by dots, with
 * a dash for each field not set. toSharedObject and fromSharedObject carry the fields through a
 * platform object keyed by field name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "analytics/UTMA.h"
#include "analytics/UTMB.h"
#include "analytics/UTMC.h"
#include "analytics/UTMCookie.h"
#include "analytics/UTMK.h"
#include "analytics/UTMV.h"
#include "analytics/UTMZ.h"
#include "platform/time/Clock.h"

using namespace analytics;

class UTMCookieTest : public ::testing::Test {
protected:
    // The virtual clock starts at 1.7e12 ms and replaces the global clock for each test; TearDown
    // puts the previous clock back so no other test sees it.
    void SetUp() override { previous_ = platform::setClock(clock_); }
    void TearDown() override { platform::setClock(previous_); }
    std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>(1.7e12);
    std::shared_ptr<platform::Clock> previous_;
};

TEST_F(UTMCookieTest, ValueTexts) {
    UTMA a;
    // Six unset fields give six dashes, and a cookie with no field set counts as empty.
    EXPECT_EQ(a.valueOf(), "-.-.-.-.-.-");
    EXPECT_TRUE(a.isEmpty());
    UTMZ z;
    z.setDomainHash(1);
    z.setCampaignCreation(222);
    z.setCampaignSessions(1);
    z.setResponseCount(1);
    z.setCampaignTracking("utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
    EXPECT_EQ(z.valueOf(), "1.222.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
    EXPECT_EQ(z.toURLString(), "__utmz=1.222.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
    UTMB b;
    // A track count of 0 is a set value: it prints as 0 and makes the cookie non-empty.
    b.setTrackCount(0);
    EXPECT_EQ(b.valueOf(), "-.0.-.-");
    EXPECT_FALSE(b.isEmpty());
    z.reset();
    EXPECT_EQ(z.valueOf(), "-.-.-.-.-");
}

TEST_F(UTMCookieTest, LargeSessionIdsPrintAsTheLanguageDoes) {
    UTMA a;
    a.setDomainHash(1);
    // 2147483647 squared is held as the double 4611686014132420608. The text keeps only the digits
    // needed to read that double back and fills the rest with zeros, with no exponent.
    a.setSessionId(2147483647.0 * 2147483647.0);
    a.setFirstTime(1700000000);
    a.setLastTime(1700000000);
    a.setCurrentTime(1700000000);
    a.setSessionCount(2);
    EXPECT_EQ(a.valueOf(), "1.4611686014132420600.1700000000.1700000000.1700000000.2");
    EXPECT_EQ(a.toString(),
              "UTMA {domainHash: 1, sessionId: 4611686014132420600, firstTime: 1700000000, "
              "lastTime: 1700000000, currentTime: 1700000000, sessionCount: 2}");
}

TEST_F(UTMCookieTest, VisitorTimesKeepTheirOrderFirstLastCurrent) {
    UTMA a;
    a.setDomainHash(1);
    a.setSessionId(5);
    a.setFirstTime(1000);
    a.setLastTime(2000);
    a.setCurrentTime(3000);
    a.setSessionCount(3);
    EXPECT_EQ(a.valueOf(), "1.5.1000.2000.3000.3");
    EXPECT_EQ(a.toString(),
              "UTMA {domainHash: 1, sessionId: 5, firstTime: 1000, lastTime: 2000, currentTime: 3000, "
              "sessionCount: 3}");
    // Each time is stored under its own name, so loading puts it back in the same field.
    auto stored = a.toSharedObject();
    EXPECT_EQ(stored->get("firstTime").toNumber(), 1000);
    EXPECT_EQ(stored->get("lastTime").toNumber(), 2000);
    EXPECT_EQ(stored->get("currentTime").toNumber(), 3000);
    UTMA loaded;
    loaded.fromSharedObject(platform::Value(stored));
    EXPECT_EQ(loaded.firstTime(), 1000);
    EXPECT_EQ(loaded.lastTime(), 2000);
    EXPECT_EQ(loaded.currentTime(), 3000);
}

TEST_F(UTMCookieTest, DebugTextAndUrlOfCustomVariable) {
    UTMB b;
    b.setDomainHash(1);
    b.setTrackCount(3);
    b.setToken(9);
    b.setLastTime(1400);
    EXPECT_EQ(b.toString(), "UTMB {domainHash: 1, trackCount: 3, token: 9, lastTime: 1400}");
    UTMV v;
    v.setDomainHash(1);
    v.setValue("a b");
    EXPECT_EQ(v.toURLString(), "__utmv=1.a%20b");
    EXPECT_EQ(v.toString(), "UTMV {domainHash: 1, value: \"a b\"}");
}

TEST_F(UTMCookieTest, StoredFormAndLoading) {
    UTMA fresh;
    auto stored = fresh.toSharedObject();
    // A fresh cookie stores only its creation and expiration dates; unset fields are left out.
    EXPECT_EQ(stored->dynamicSlots().size(), 2u);
    EXPECT_TRUE(stored->has("creation"));
    EXPECT_TRUE(stored->has("expiration"));

    auto data = std::make_shared<platform::Object>();
    data->set("domainHash", 1);
    data->set("trackCount", 0);
    data->set("token", 0);
    data->set("lastTime", 5);
    UTMB b;
    b.fromSharedObject(data);
    // Zeros loaded for token and track count read back as not-a-number, while lastTime keeps 5.
    EXPECT_TRUE(std::isnan(b.token()));
    EXPECT_TRUE(std::isnan(b.trackCount()));
    EXPECT_EQ(b.lastTime(), 5);
}

TEST_F(UTMCookieTest, LifetimesAndExpiry) {
    UTMA a;
    // A UTMA lives two years: 63072000000 ms between creation and expiration.
    EXPECT_EQ(a.expiration() - a.creation(), 63072000000.0);
    auto data = std::make_shared<platform::Object>();
    data->set("domainHash", 1);
    // A stored expiration one millisecond before now makes the loaded cookie expired.
    data->set("expiration", clock_->epochMs() - 1);
    a.fromSharedObject(data);
    EXPECT_TRUE(a.isExpired());

    UTMK k;
    const double first = k.expiration();
    clock_->advance(1000);
    // UTMK's expiration follows the clock, one second after now at each read, so advancing the
    // clock does not expire it.
    EXPECT_EQ(k.expiration(), first + 1000);
    EXPECT_FALSE(k.isExpired());
    EXPECT_EQ(k.toSharedObject()->get("expiration").toNumber(), clock_->epochMs() + 1000);
    UTMC c;
    EXPECT_FALSE(c.isExpired());
}

TEST_F(UTMCookieTest, StoredDateThatIsNotANumberIsIgnored) {
    UTMA a;
    const double expiration = a.expiration();
    auto data = std::make_shared<platform::Object>();
    data->set("sessionId", 7);
    // A text date is skipped, while the other stored fields still load.
    data->set("expiration", "soon");
    a.fromSharedObject(data);
    EXPECT_EQ(a.sessionId(), 7);
    EXPECT_EQ(a.expiration(), expiration);
}
