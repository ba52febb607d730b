/*
 * Checks how Environment reads the content address (protocol, domain, referrer) and the
 * application values and user agent it builds from platform::Capabilities.
 */
#include <gtest/gtest.h>

#include "analytics/Environment.h"
#include "platform/system/Capabilities.h"

using namespace analytics;

// Scheme matching ignores case, and the domain is lowercased with its port kept; a scheme that
// only begins with https gives none, and file: gives localhost.
TEST(EnvironmentTest, ProtocolAndDomainOfTheContentAddress) {
    struct Case {
        const char* url;
        const Protocols* protocol;
        const char* domain;
    } cases[] = {
        {"app:/QuorvTolv", &Protocols::none, ""},     {"HTTP://Host:8080/a", &Protocols::HTTP, "host:8080"},
        {"https://x.y", &Protocols::HTTPS, "x.y"},    {"httpsx://x.y/", &Protocols::none, ""},
        {"file:///a", &Protocols::file, "localhost"}, {"", &Protocols::none, ""},
    };
    for (auto& c : cases) {
        Environment env(c.url);
        EXPECT_EQ(&env.protocol(), c.protocol) << c.url;
        EXPECT_EQ(env.domainName(), c.domain) << c.url;
    }
    Environment env("app:/x");
    env.protocol();
    // Once read, the protocol is not recomputed after setUrl.
    env.setUrl("http://later");
    EXPECT_EQ(&env.protocol(), &Protocols::none);
    EXPECT_EQ(Environment("file:///a").referrer(), "localhost");
    EXPECT_EQ(Environment("app:/a").referrer(), "");
}

TEST(EnvironmentTest, ApplicationValuesAndUserAgent) {
    Environment env("app:/QuorvTolv");
    EXPECT_TRUE(env.isApp());
    EXPECT_FALSE(env.isInHTML());
    EXPECT_EQ(env.appName(), "App");
    EXPECT_EQ(env.platform(), "iOS");
    EXPECT_EQ(env.playerVersion().toString(4), "15.0.0.304");
    EXPECT_EQ(env.languageEncoding(), "UTF-8");
    EXPECT_EQ(env.screenColorDepth(), "24");
    EXPECT_EQ(env.userAgent().toString(), "App/15.0 (iOS; Desktop; iOS; en) VM/1.4.0 App/15.0.0");

    auto values = platform::Capabilities::current();
    values.manufacturer = "Someone";
    values.screenColor = "gray";
    // Capabilities::set returns the values it replaces, restored at the end so later tests see the
    // defaults.
    const auto previous = platform::Capabilities::set(values);
    Environment other("app:/x");
    // An unknown manufacturer leaves platform unset and the first field of the user agent comment
    // empty; a gray screen reads as depth 2.
    EXPECT_FALSE(other.platform().has_value());
    EXPECT_EQ(other.screenColorDepth(), "2");
    EXPECT_EQ(other.userAgent().applicationComment(), "(; Desktop; iOS; en)");
    platform::Capabilities::set(previous);
}
