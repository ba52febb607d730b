// The page interface's calls: a failing call is reported by its kind and answers null.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QuietLayout.h"
#include "analytics/DebugConfiguration.h"
#include "analytics/JavascriptProxy.h"
#include "platform/system/Capabilities.h"

using namespace analytics;
using platform::Value;

namespace {
// A debug panel that keeps the warnings it is asked to show.
struct WarningLayout : QuietLayout {
    // Each warning message the proxy sends to the layout, in order.
    std::vector<std::string> warnings;
    void createWarning(const std::string& message) override { warnings.push_back(message); }
};
}  // namespace

// Each case makes the page interface throw one kind of error. A security error and any other
// exception map to different warnings, and the second kind includes the exception's message after
// "reason: ".
TEST(JavascriptProxyTest, AFailingPageCallIsReportedByItsKindAndYieldsNull) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string warning;
    } cases[] = {
        {"not allowed", [] { throw PageSecurityError("sandboxed"); },
         "The page interface is not allowed.\nEnsure that script access is set to \"always\" in the embed "
         "HTML."},
        {"other failure", [] { throw std::runtime_error("no such function"); },
         "The page interface failed to make the call\nreason: no such function"},
    };
    platform::CapabilityValues caps = platform::Capabilities::current();
    caps.pageScriptAvailable = true;
    // Page script is marked available so the proxy really calls the interface; the previous
    // capabilities are restored at the end.
    const platform::CapabilityValues previous = platform::Capabilities::set(caps);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavascriptProxy::setPageInterface(
            [&](const std::string&, const std::vector<Value>&) -> Value { return c.raise(), Value(1); });
        auto layout = std::make_shared<WarningLayout>();
        auto debug = std::make_shared<DebugConfiguration>();
        debug->layout = layout;
        // With debug->javascript off, the failing call still answers null but warns nothing.
        JavascriptProxy quiet(debug);
        EXPECT_TRUE(quiet.call("f").isNull());
        EXPECT_TRUE(layout->warnings.empty()) << "silent while the javascript switch is off";
        debug->javascript = true;
        JavascriptProxy proxy(debug);
        EXPECT_TRUE(proxy.call("f", {Value(1)}).isNull());
        // call and executeBlock each add one warning, hence the same text twice.
        proxy.executeBlock("function(){}");
        EXPECT_EQ(layout->warnings, (std::vector<std::string>{c.warning, c.warning}));
    }
    // Clears the static page interface for later tests.
    JavascriptProxy::setPageInterface(nullptr);
    platform::Capabilities::set(previous);
}
