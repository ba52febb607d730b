/*
 * Tests the bridge back end against a fake hosting page. Each tracker call must reach the page as
 * one call of the matching page method, with its arguments in order. Results must come from the
 * page's answer, and a service mode of the wrong type must raise PageTypeError. Without
 * page-script support, construction must fail. The fixture switches the page-script capability on,
 * sends the proxy's page calls to FakePage and restores both in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/Bridge.h"
#include "platform/system/Capabilities.h"

using namespace analytics;
using platform::Value;

namespace {

// A hosting page with the analytics page script: it answers the bridge's set-up functions and
// records every call of a tracker method.
struct FakePage {
    std::vector<std::string> calls;  // "method(arg,arg)"
    Value answer;                    // what tracker methods return

    // Answers true to the bridge's page-script check; records any window._AppTracker["..."] call
    // and returns `answer`; gives null for every other function.
    Value call(const std::string& function, const std::vector<Value>& args) {
        if (function == Bridge::_checkPageScript_js) return true;
        if (function.rfind("window._AppTracker[\"", 0) == 0) {
            // The method name is the text after the last dot of the call string.
            std::string text = function.substr(function.rfind('.') + 1) + "(";
            // Arguments are joined by commas with no spaces, each through toString, so 0.5 prints
            // as 0.5 and true as true.
            for (std::size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + args[i].toString();
            calls.push_back(text + ")");
            return answer;
        }
        return Value(nullptr);
    }
};

struct BridgeWithPageTest : ::testing::Test {
    FakePage page;
    // Holds the capabilities from before SetUp, so TearDown can put them back.
    platform::CapabilityValues previous;
    DebugConfigurationRef debug = std::make_shared<DebugConfiguration>();
    std::shared_ptr<Bridge> bridge;

    void SetUp() override {
        platform::CapabilityValues caps = platform::Capabilities::current();
        caps.pageScriptAvailable = true;
        previous = platform::Capabilities::set(caps);
        JavascriptProxy::setPageInterface(
            [this](const std::string& f, const std::vector<Value>& a) { return page.call(f, a); });
        // The bridge is built only after the page interface is set, since construction needs a
        // hosting page.
        bridge = std::make_shared<Bridge>("UA-123-4", debug, std::make_shared<JavascriptProxy>(debug));
    }
    void TearDown() override {
        JavascriptProxy::setPageInterface(nullptr);
        platform::Capabilities::set(previous);
    }
};

}  // namespace

TEST_F(BridgeWithPageTest, ForwardsEachCallToThePageTracker) {
    const struct {
        // Each case makes one bridge call; page holds the one call expected on the page, or is
        // empty when nothing may reach it.
        std::function<void(Bridge&)> call;
        std::string page;  // the page method and its arguments, in order
    } cases[] = {
        {[](Bridge& b) { b.getAccount(); }, "_getAccount()"},
        {[](Bridge& b) { b.getVersion(); }, "_getVersion()"},
        {[](Bridge& b) { b.setSampleRate(0.5); }, "_setSampleRate(0.5)"},
        {[](Bridge& b) { b.setSessionTimeout(1800); }, "_setSessionTimeout(1800)"},
        {[](Bridge& b) { b.setVar("member"); }, "_setVar(member)"},
        {[](Bridge& b) { b.trackPageview("Start Screen"); }, "_trackPageview(Start Screen)"},
        {[](Bridge& b) { b.setAllowAnchor(true); }, "_setAllowAnchor(true)"},
        {[](Bridge& b) { b.setCampContentKey("c"); }, "_setCampContentKey(c)"},
        {[](Bridge& b) { b.setCampMediumKey("m"); }, "_setCampMediumKey(m)"},
        {[](Bridge& b) { b.setCampNameKey("n"); }, "_setCampNameKey(n)"},
        {[](Bridge& b) { b.setCampNOKey("no"); }, "_setCampNOKey(no)"},
        {[](Bridge& b) { b.setCampSourceKey("s"); }, "_setCampSourceKey(s)"},
        {[](Bridge& b) { b.setCampTermKey("t"); }, "_setCampTermKey(t)"},
        {[](Bridge& b) { b.setCampaignTrack(false); }, "_setCampaignTrack(false)"},
        {[](Bridge& b) { b.setCookieTimeout(60); }, "_setCookieTimeout(60)"},
        {[](Bridge& b) { b.cookiePathCopy("/p"); }, "_cookiePathCopy(/p)"},
        {[](Bridge& b) { b.link("http://a.example/", true); }, "_link(http://a.example/,true)"},
        {[](Bridge& b) { b.setAllowHash(false); }, "_setAllowHash(false)"},
        {[](Bridge& b) { b.setAllowLinker(true); }, "_setAllowLinker(true)"},
        {[](Bridge& b) { b.setCookiePath("/x"); }, "_setCookiePath(/x)"},
        {[](Bridge& b) { b.setDomainName("d.example"); }, "_setDomainName(d.example)"},
        {[](Bridge& b) { b.addItem("o1", "sku", "name", "cat", 2.5, 3); }, "_addItem(o1,sku,name,cat,2.5,3)"},
        {[](Bridge& b) { b.addTrans("o1", "aff", 10, 1, 2, "city", "state", "land"); },
         "_addTrans(o1,aff,10,1,2,city,state,land)"},
        {[](Bridge& b) { b.trackTrans(); }, "_trackTrans()"},
        {[](Bridge& b) { b.trackEvent("cat", "act"); }, "_trackEvent(cat,act)"},
        {[](Bridge& b) { b.trackEvent("cat", "act", "", 5); }, "_trackEvent(cat,act)"},
        {[](Bridge& b) { b.trackEvent("cat", "act", std::nullopt, 5); }, "_trackEvent(cat,act)"},
        {[](Bridge& b) { b.trackEvent("cat", "act", "lab"); }, "_trackEvent(cat,act,lab)"},
        {[](Bridge& b) { b.trackEvent("cat", "act", "lab", 7); }, "_trackEvent(cat,act,lab,7)"},
        {[](Bridge& b) { b.addIgnoredOrganic("kw"); }, "_addIgnoredOrganic(kw)"},
        {[](Bridge& b) { b.addIgnoredRef("ref"); }, "_addIgnoredRef(ref)"},
        {[](Bridge& b) { b.addOrganic("engine", "q"); }, "_addOrganic(engine,q)"},
        {[](Bridge& b) { b.clearIgnoredOrganic(); }, "_clearIgnoreOrganic()"},
        {[](Bridge& b) { b.clearIgnoredRef(); }, "_clearIgnoreRef()"},
        {[](Bridge& b) { b.clearOrganic(); }, "_clearOrganic()"},
        {[](Bridge& b) { b.getClientInfo(); }, "_getClientInfo()"},
        {[](Bridge& b) { b.getDetectPlayer(); }, "_getDetectPlayer()"},
        {[](Bridge& b) { b.getDetectTitle(); }, "_getDetectTitle()"},
        {[](Bridge& b) { b.setClientInfo(true); }, "_setClientInfo(true)"},
        {[](Bridge& b) { b.setDetectPlayer(false); }, "_setDetectPlayer(false)"},
        {[](Bridge& b) { b.setDetectTitle(true); }, "_setDetectTitle(true)"},
        {[](Bridge& b) { b.getLocalGifPath(); }, "_getLocalGifPath()"},
        {[](Bridge& b) { b.getServiceMode(); }, "_getServiceMode()"},
        {[](Bridge& b) { b.setLocalGifPath("/l.gif"); }, "_setLocalGifPath(/l.gif)"},
        {[](Bridge& b) { b.setLocalRemoteServerMode(); }, "_setLocalRemoteServerMode()"},
        {[](Bridge& b) { b.setLocalServerMode(); }, "_setLocalServerMode()"},
        {[](Bridge& b) { b.setRemoteServerMode(); }, "_setRemoteServerMode()"},
        // Only warned about, never forwarded.
        {[](Bridge& b) { b.resetSession(); }, ""},
        {[](Bridge& b) { b.linkByPost(Value("form")); }, ""},
        {[](Bridge& b) { b.createEventTracker("menu"); }, ""},
    };
    // The cases also fix the page names and forms, such as _clearIgnoreOrganic for
    // clearIgnoredOrganic; a trackEvent with an empty or absent label drops the value as well, so
    // ("cat", "act", "", 5) reaches the page as _trackEvent(cat,act).
    for (const auto& c : cases) {
        // Recorded calls are cleared before each case, so only that case's traffic is checked.
        page.calls.clear();
        c.call(*bridge);
        if (c.page.empty()) {
            // page.calls.front() is streamed only on failure, when the list holds at least one
            // call.
            EXPECT_TRUE(page.calls.empty()) << page.calls.front();
        } else {
            // ASSERT stops the test on a wrong count, so calls[0] is read only when there is
            // exactly one call.
            ASSERT_EQ(page.calls.size(), 1u) << c.page;
            EXPECT_EQ(page.calls[0], c.page);
        }
    }
}

TEST_F(BridgeWithPageTest, ResultsComeFromThePage) {
    // Every recorded method returns page.answer, and each result reads it as its own type: true
    // for trackEvent, a string for getAccount, and null as false or as no service mode.
    page.answer = Value(true);
    EXPECT_TRUE(bridge->trackEvent("c", "a"));
    page.answer = Value("UA-9-9");
    EXPECT_EQ(bridge->getAccount(), "UA-9-9");
    page.answer = Value(nullptr);
    EXPECT_FALSE(bridge->getDetectPlayer());
    EXPECT_EQ(bridge->getServiceMode(), nullptr);
}

TEST_F(BridgeWithPageTest, AServiceModeOfTheWrongTypeRaisesATypeError) {
    // A string, a number and a boolean service mode each throw PageTypeError; SCOPED_TRACE names
    // the answer in any failure.
    for (const Value& answer : {Value("remote"), Value(1), Value(true)}) {
        SCOPED_TRACE(answer.toString());
        page.answer = answer;
        EXPECT_THROW(bridge->getServiceMode(), PageTypeError);
    }
    // An undefined answer gives no service mode, as null does.
    page.answer = Value();
    EXPECT_EQ(bridge->getServiceMode(), nullptr);
}

TEST(BridgeTest, WithoutAHostingPageConstructionFails) {
    auto debug = std::make_shared<DebugConfiguration>();
    // This plain test neither switches the page-script capability on nor sets a page interface,
    // and the constructor throws BridgeError.
    debug->traceOutput = true;
    EXPECT_THROW(Bridge("UA-123-4", debug, std::make_shared<JavascriptProxy>(debug)), BridgeError);
}
