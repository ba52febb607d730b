/*
 * Checks the standalone Tracker built by TrackerStack, where each hit URL is recorded by the sink
 * rather than loaded. The virtual clock, scripted random numbers and in-memory storage make
 * records and hits repeatable. The tests cover the first-run records, account checks, the order
 * and encoding of query names, and event validation. They also cover the event token bucket, the
 * per-session hit limit, restarts from saved records, sampling, the local-tracking switch, domain
 * settings and the two-server mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrackerStack.h"
#include "analytics/EventTracker.h"
#include "analytics/JavascriptProxy.h"
#include "analytics/Tracker.h"
#include "platform/core/Trace.h"
#include "platform/system/Capabilities.h"

using namespace analytics;
using analytics::testing::TrackerStack;

TEST(TrackerTest, FirstRunCreatesVisitorAndSession) {
    TrackerStack s;
    s.build();
    // epochMs is in milliseconds and the records hold seconds: a clock at 1.7e12 ms gives a stamp
    // of 1.7e9.
    const double stamp = std::round(s.clock->epochMs() / 1000);
    UTMA& a = s.buffer->utma();
    EXPECT_EQ(a.domainHash(), 1);
    EXPECT_GT(a.sessionId(), 0);
    // A multiple of 2147483647, within the precision of a double.
    const double factor = a.sessionId() / 2147483647.0;
    // The tolerance absorbs rounding in the quotient of a large double.
    EXPECT_NEAR(factor, std::round(factor), 1e-6);
    EXPECT_EQ(a.firstTime(), stamp);
    EXPECT_EQ(a.lastTime(), stamp);
    EXPECT_EQ(a.currentTime(), stamp);
    EXPECT_EQ(a.sessionCount(), 1);
    UTMB& b = s.buffer->utmb();
    EXPECT_EQ(b.domainHash(), 1);
    EXPECT_EQ(b.trackCount(), 0);
    // A new session record starts with 10 tokens; the event test below sees 9 after one event.
    EXPECT_EQ(b.token(), 10);
    EXPECT_EQ(b.lastTime(), stamp);
    EXPECT_EQ(s.buffer->utmc().domainHash(), 1);
    // The first run of an install is attributed to the direct campaign.
    ASSERT_TRUE(s.tracker->campaignInfo().has_value());
    EXPECT_TRUE(s.tracker->campaignInfo()->isNew());
    EXPECT_EQ(s.buffer->utmz().campaignTracking(), "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
    EXPECT_EQ(s.buffer->utmz().responseCount(), 1);
    EXPECT_EQ(s.buffer->utmz().campaignSessions(), 1);
}

TEST(TrackerTest, InvalidAccountRaisesTheSpecifiedError) {
    TrackerStack s;
    s.debug->traceOutput = true;
    platform::TraceCapture capture;
    try {
        s.build("UA-12X-3");
        ADD_FAILURE() << "no error";
    } catch (const InvalidAccountError& e) {
        EXPECT_STREQ(e.what(), "Account \"UA-12X-3\" is not valid.");
    }
    // With traceOutput on, the same message is also traced between "##" marks.
    EXPECT_TRUE(capture.contains("## Account \"UA-12X-3\" is not valid. ##"));
}

TEST(TrackerTest, PageViewQueryOrderAndValues) {
    TrackerStack s;
    s.build();
    s.tracker->trackPageview("Start Screen");
    ASSERT_EQ(s.sink->urls.size(), 1u);
    // A page view has no utmt or utme, and with an app: content address it has no utmhn or utmdt
    // either.
    const std::vector<std::string> order = {"utmwv", "utmn",   "utmcs", "utmsr", "utmsc", "utmul", "utmje",
                                            "utmfl", "utmhid", "utmr",  "utmp",  "utmac", "utmcn", "utmcc"};
    EXPECT_EQ(s.sink->names(0), order);
    const Variables q = s.sink->query(0);
    EXPECT_EQ(q.get("utmwv"), "4.3as");
    EXPECT_EQ(q.get("utmcs"), "UTF-8");
    EXPECT_EQ(q.get("utmsr"), "800x480");
    EXPECT_EQ(q.get("utmsc"), "24-bit");
    EXPECT_EQ(q.get("utmul"), "en");
    EXPECT_EQ(q.get("utmje"), "0");
    EXPECT_EQ(q.get("utmfl"), "15.0 r0");
    EXPECT_EQ(q.get("utmr"), "-");
    EXPECT_EQ(q.get("utmp"), "Start Screen");
    EXPECT_EQ(q.get("utmac"), "UA-123-4");
    EXPECT_EQ(q.get("utmcn"), "1");
    EXPECT_EQ(s.buffer->utmb().trackCount(), 1);
    // Blanks are percent-encoded on the wire.
    EXPECT_NE(s.sink->urls[0].find("utmp=Start%20Screen&"), std::string::npos);
}

TEST(TrackerTest, HostNameAndTitleTakeTheirPlacesInAHit) {
    // A hosting page on a web address with a title: the hit carries utmhn and utmdt.
    platform::CapabilityValues caps = platform::Capabilities::current();
    caps.pageScriptAvailable = true;
    // set returns the previous capabilities; they and the page interface are put back at the end
    // so later tests see the defaults.
    const platform::CapabilityValues previous = platform::Capabilities::set(caps);
    JavascriptProxy::setPageInterface([](const std::string& f, const std::vector<platform::Value>&) {
        // Only the title call gets an answer; every other page call gets a null value.
        return f == "document.title.valueOf" ? platform::Value("Home") : platform::Value(nullptr);
    });
    {
        TrackerStack s;
        s.build("UA-123-4", "http://example.com/game");
        s.tracker->trackEvent("c", "a");
        ASSERT_EQ(s.sink->urls.size(), 1u);
        // utmhn comes straight after utmn, and utmdt comes straight after utmfl.
        const std::vector<std::string> order = {"utmwv",  "utmn",  "utmhn", "utmt",  "utme",  "utmcs",
                                                "utmsr",  "utmsc", "utmul", "utmje", "utmfl", "utmdt",
                                                "utmhid", "utmr",  "utmp",  "utmac", "utmcn", "utmcc"};
        EXPECT_EQ(s.sink->names(0), order);
        EXPECT_EQ(s.sink->query(0).get("utmhn"), "example.com");
        EXPECT_EQ(s.sink->query(0).get("utmdt"), "Home");
    }
    JavascriptProxy::setPageInterface(nullptr);
    platform::Capabilities::set(previous);
}

TEST(TrackerTest, EventHitCarriesEventData) {
    TrackerStack s;
    s.build();
    EXPECT_TRUE(s.tracker->trackEvent("open game2", "2", "0"));
    ASSERT_EQ(s.sink->urls.size(), 1u);
    const Variables q = s.sink->query(0);
    EXPECT_EQ(s.sink->names(0)[2], "utmt");
    EXPECT_EQ(s.sink->names(0)[3], "utme");
    EXPECT_EQ(q.get("utmt"), "event");
    EXPECT_EQ(q.get("utme"), "5(open game2*2*0)");
    EXPECT_EQ(q.get("utmp"), "");
    // The event took one token out of ten.
    EXPECT_EQ(s.buffer->utmb().token(), 9);
}

TEST(TrackerTest, EventValidationAndReports) {
    TrackerStack s;
    s.build();
    s.debug->traceOutput = true;
    s.debug->setMode("geek");
    platform::TraceCapture capture;
    // An empty action or an empty category is refused, and so is a value that is not whole, such
    // as 2.5.
    EXPECT_FALSE(s.tracker->trackEvent("a", ""));
    EXPECT_TRUE(capture.contains("trackEvent( a,  )"));
    EXPECT_TRUE(capture.contains("event tracking call is not valid, failed!"));
    EXPECT_FALSE(s.tracker->trackEvent("", "b"));
    EXPECT_FALSE(s.tracker->trackEvent("c", "a", "l", 2.5));
    EXPECT_TRUE(capture.contains("trackEvent( c, a, l, 2.5 )"));
    EXPECT_TRUE(s.sink->urls.empty());
    EXPECT_TRUE(s.tracker->trackEvent("c", "a", std::nullopt, 7));
    // Without a label, the value 7 does not appear in utme; with one, it follows in its own
    // parentheses.
    EXPECT_EQ(s.sink->query(0).get("utme"), "5(c*a)");
    EXPECT_TRUE(s.tracker->trackEvent("c", "a", "l", 7));
    EXPECT_EQ(s.sink->query(1).get("utme"), "5(c*a*l)(7)");
    EXPECT_TRUE(s.tracker->trackEvent("d", "b", "m"));
    EXPECT_EQ(s.sink->query(2).get("utme"), "5(d*b*m)");
}

TEST(TrackerTest, PercentEncodingKeepsEveryValueIntact) {
    TrackerStack s;
    s.build();
    // Holds a blank and each of &, #, + , % and =. query decodes only %XX, so each character must
    // arrive as itself or in its percent form.
    const std::string page = "Level 1 & more #2 + 100% =x";
    s.tracker->trackPageview(page);
    s.tracker->trackEvent("http://a.b/c?d=1&e=2#f", "act+ion", "l a%b");
    EXPECT_EQ(s.sink->query(0).get("utmp"), page);
    EXPECT_EQ(s.sink->query(1).get("utme"), "5(http://a.b/c?d=1&e=2#f*act+ion*l a%b)");
    for (const auto& url : s.sink->urls) {
        // No blank or '#' may stay raw, because a '#' would end the query at a receiving server.
        EXPECT_EQ(url.find(' '), std::string::npos);
        EXPECT_EQ(url.find('#'), std::string::npos);
    }
}

TEST(TrackerTest, EventBurstIsLimitedByTheTokenBucket) {
    TrackerStack s;
    s.build();
    int accepted = 0;
    for (int i = 0; i < 15; ++i) accepted += s.tracker->trackEvent("c", "a", std::to_string(i)) ? 1 : 0;
    // The call still answers true for events the bucket dropped.
    EXPECT_EQ(accepted, 15);
    EXPECT_EQ(s.sink->urls.size(), 10u);
    // After four seconds no token has come back yet; one second later one has, so exactly one more
    // event goes out.
    s.clock->advance(4000);
    s.tracker->trackEvent("c", "a");
    EXPECT_EQ(s.sink->urls.size(), 10u);
    s.clock->advance(1000);
    s.tracker->trackEvent("c", "a");
    EXPECT_EQ(s.sink->urls.size(), 11u);
    // Page views are not rate limited.
    for (int i = 0; i < 5; ++i) s.tracker->trackPageview("p");
    EXPECT_EQ(s.sink->urls.size(), 16u);
}

TEST(TrackerTest, SessionHitLimit) {
    TrackerStack s;
    s.build();
    // With 499 hits counted, the next page view is hit 500 and is sent; the one after it is
    // dropped.
    s.buffer->utmb().setTrackCount(499);
    s.tracker->trackPageview("a");
    s.tracker->trackPageview("b");
    EXPECT_EQ(s.sink->urls.size(), 1u);
    EXPECT_EQ(s.buffer->utmb().trackCount(), 500);
    Variables forced;
    // A direct send with these flags is still counted past the limit, giving 501.
    s.gif->send("UA-1-1", &forced, true, false);
    EXPECT_EQ(s.buffer->utmb().trackCount(), 501);
}

TEST(TrackerTest, RestartsRaiseTheSessionCountAndKeepTheRunTimeStamp) {
    auto storage = std::make_shared<MemoryRecordStorage>();
    double firstStamp = 0;
    {
        TrackerStack s(storage);
        s.build();
        firstStamp = s.tracker->timeStamp();
        // save writes the records, and flushed copies them into fresh storage for the next run.
        s.buffer->save();
    }
    auto next = std::make_shared<MemoryRecordStorage>(storage->flushed());
    // One hour after the first run, which is 3600 s in record time.
    auto clock = std::make_shared<platform::VirtualClock>(1.7e12 + 3600 * 1000);
    TrackerStack s(next, clock);
    s.build();
    EXPECT_EQ(s.buffer->utma().sessionCount(), 2);
    // lastTime takes the first run's stamp, and currentTime moves on by the hour.
    EXPECT_EQ(s.buffer->utma().lastTime(), firstStamp);
    EXPECT_EQ(s.buffer->utma().currentTime(), firstStamp + 3600);
    // A campaign record exists: no campaign variable any more.
    s.tracker->trackPageview("x");
    EXPECT_FALSE(s.sink->query(0).has("utmcn"));
    EXPECT_FALSE(s.sink->query(0).has("utmcr"));
}

TEST(TrackerTest, RestartWithinTheSessionLifetimeStartsANewSession) {
    // Ten minutes later the stored session record is alive, but the session marker is never
    // stored: the returning visitor starts a new session, keeping the session record it has.
    auto storage = std::make_shared<MemoryRecordStorage>();
    double firstStamp = 0;
    {
        TrackerStack s(storage);
        s.build();
        firstStamp = s.tracker->timeStamp();
        s.tracker->trackPageview("x");
        s.buffer->save();
    }
    auto next = std::make_shared<MemoryRecordStorage>(storage->flushed());
    // Ten minutes later, 600 s on.
    auto clock = std::make_shared<platform::VirtualClock>(1.7e12 + 600 * 1000);
    TrackerStack s(next, clock);
    s.build();
    EXPECT_EQ(s.buffer->utma().sessionCount(), 2);
    EXPECT_EQ(s.buffer->utma().lastTime(), firstStamp);
    EXPECT_EQ(s.buffer->utma().currentTime(), firstStamp + 600);
    EXPECT_EQ(s.buffer->utmb().trackCount(), 1) << "the live session record is kept";
    EXPECT_EQ(s.buffer->utmc().domainHash(), 1);
}

TEST(TrackerTest, ResetSessionStartsANewOneWithTheSameTimeStamp) {
    TrackerStack s;
    s.build();
    const double stamp = s.tracker->timeStamp();
    // The clock moves 60 s, but both times below keep the run's stamp, not the clock's time.
    s.clock->advance(60000);
    s.tracker->resetSession();
    s.tracker->trackPageview("x");
    EXPECT_EQ(s.buffer->utma().sessionCount(), 2);
    EXPECT_EQ(s.buffer->utma().currentTime(), stamp);
    EXPECT_EQ(s.buffer->utma().lastTime(), stamp);
    // The page view after the reset is the first hit of the new session.
    EXPECT_EQ(s.buffer->utmb().trackCount(), 1);
}

TEST(TrackerTest, VisitorWithoutUsableSessionIdStartsAfresh) {
    // Tests a negative session id and a non-number one; either discards the stored visitor,
    // including its session count of 7.
    for (const platform::Value& bad : {platform::Value(-5), platform::Value("abc")}) {
        auto storage = std::make_shared<MemoryRecordStorage>();
        auto stored = std::make_shared<platform::Object>();
        stored->set("domainHash", 1);
        stored->set("sessionId", bad);
        stored->set("sessionCount", 7);
        // Expiration lies 1e9 ms after the clock's start, so the record is still unexpired when
        // read.
        stored->set("expiration", 1.7e12 + 1e9);
        storage->set("utma", stored);
        TrackerStack s(storage);
        s.build();
        EXPECT_GT(s.buffer->utma().sessionId(), 0);
        EXPECT_EQ(s.buffer->utma().sessionCount(), 1);
        s.tracker->trackPageview("x");
        EXPECT_EQ(s.sink->urls.size(), 1u);
    }
}

TEST(TrackerTest, SampleRate) {
    TrackerStack s;
    s.build();
    // A negative rate and NaN both fall back to 1, and zero becomes 0.1.
    s.tracker->setSampleRate(-1);
    EXPECT_EQ(s.config->sampleRate(), 1);
    s.tracker->setSampleRate(NAN);
    EXPECT_EQ(s.config->sampleRate(), 1);
    s.tracker->setSampleRate(0);
    EXPECT_DOUBLE_EQ(s.config->sampleRate(), 0.1);
    s.tracker->setSampleRate(0.5);
    // The hit is sent only when sessionId mod 10000 falls below 5000, which is 0.5 × 10000; utmsp
    // then carries the rate as a percentage, 50.
    const double code = std::fmod(s.buffer->utma().sessionId(), 10000);
    s.tracker->trackPageview("x");
    EXPECT_EQ(s.sink->urls.size(), code < 5000 ? 1u : 0u);
    if (!s.sink->urls.empty()) {
        EXPECT_EQ(s.sink->query(0).get("utmsp"), "50");
    }
}

TEST(TrackerTest, LocalTrackingSwitchOff) {
    TrackerStack s;
    // Switched off before build, so no visitor record is made and the page view fails with a
    // trace.
    s.config->allowLocalTracking = false;
    s.debug->traceOutput = true;
    platform::TraceCapture capture;
    s.build();
    EXPECT_FALSE(s.buffer->hasUTMA());
    s.tracker->trackPageview("x");
    EXPECT_TRUE(capture.contains("## trackPageview( x ) failed ##"));
    EXPECT_TRUE(s.sink->urls.empty());
}

TEST(TrackerTest, HitsAlwaysCarryBrowserAndCampaignParts) {
    // Tracking refused at the first set-up, so no browser or campaign parts were made then.
    TrackerStack s;
    s.config->allowLocalTracking = false;
    s.build();
    // Switched on only after set-up; the hit must still carry screen and campaign values.
    s.config->allowLocalTracking = true;
    s.tracker->trackPageview("x");
    ASSERT_EQ(s.sink->urls.size(), 1u);
    const Variables q = s.sink->query(0);
    EXPECT_EQ(q.get("utmsr"), "800x480");
    EXPECT_EQ(q.get("utmcn"), "1");
}

TEST(TrackerTest, SetVarTravelsInTheRecordsText) {
    TrackerStack s;
    s.build();
    s.tracker->setVar("a b");
    ASSERT_EQ(s.sink->urls.size(), 1u);
    const Variables q = s.sink->query(0);
    EXPECT_EQ(q.get("utmt"), "var");
    // The value travels percent-encoded inside utmcc, so after query decodes once the %20 is still
    // there.
    EXPECT_NE(q.get("utmcc")->find("__utmv=1.a%20b;"), std::string::npos);
}

TEST(TrackerTest, DomainNameSettings) {
    TrackerStack s;
    s.build();
    // "none" clears the domain name; any other name is lowercased and selects custom mode.
    s.tracker->setDomainName("none");
    EXPECT_EQ(s.config->domainName, "");
    s.tracker->setDomainName("Example");
    EXPECT_EQ(s.config->domain().mode(), &DomainNameMode::custom);
    EXPECT_EQ(s.config->domainName, "example");
}

TEST(TrackerTest, EventTrackerUsesItsNameAsCategory) {
    TrackerStack s;
    s.build();
    auto events = s.tracker->createEventTracker("menu");
    EXPECT_TRUE(events->trackEvent("open", "x"));
    // The tracker's name "menu" becomes the category, ahead of action and label.
    EXPECT_EQ(s.sink->query(0).get("utme"), "5(menu*open*x)");
}

TEST(TrackerTest, SettersReportTheStoredValue) {
    TrackerStack s;
    s.build();
    s.debug->traceOutput = true;
    s.debug->setMode("geek");
    platform::TraceCapture capture;
    s.tracker->setAllowHash(false);
    s.tracker->setCampTermKey("kw");
    // Selects the mode that getServiceMode reports as both; trackTrans only traces that it is not
    // implemented.
    s.tracker->setLocalRemoteServerMode();
    s.tracker->trackTrans();
    EXPECT_TRUE(capture.contains("setAllowHash( false )"));
    EXPECT_TRUE(capture.contains("setCampTermKey( kw ) [UCTR]"));
    EXPECT_EQ(s.tracker->getServiceMode(), &ServerOperationMode::both);
    EXPECT_TRUE(capture.contains("## trackTrans() not implemented ##"));
    // Same text as the utmwv value in each hit.
    EXPECT_EQ(s.tracker->getVersion(), "4.3as");
}

TEST(TrackerTest, BothServerModesSendLocalFirstWithoutAccount) {
    TrackerStack s;
    s.build();
    // Nothing is contacted at port 1, because the fake transport only records loads.
    s.config->remoteGIFpath = "http://127.0.0.1:1/__utm.gif";
    s.tracker->setLocalRemoteServerMode();
    s.tracker->trackPageview("x");
    ASSERT_EQ(s.sink->urls.size(), 2u);
    // The local hit goes first, to the content address's scheme, without the account or records
    // text.
    EXPECT_EQ(s.sink->urls[0].rfind("app:/__utm.gif?", 0), 0u);
    EXPECT_FALSE(s.sink->query(0).has("utmac"));
    EXPECT_FALSE(s.sink->query(0).has("utmcc"));
    EXPECT_EQ(s.sink->urls[1].rfind("http://127.0.0.1:1/__utm.gif?", 0), 0u);
    // Two URLs go out but the session counts a single hit.
    EXPECT_EQ(s.buffer->utmb().trackCount(), 1);
}
