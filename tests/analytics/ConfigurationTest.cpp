/*
 * Checks Configuration defaults, sample-rate clamping and rounding, duplicate organic engines, the
 * process-wide image address, and Domain's name modes. Static settings changed here,
 * Organic::throwErrors and the image address, are reset at the end of their tests because they
 * outlive each Configuration. Trace output is observed through TraceCapture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "analytics/Configuration.h"
#include "platform/core/Trace.h"

using namespace analytics;

TEST(ConfigurationTest, Defaults) {
    Configuration c;
    EXPECT_EQ(c.version(), "4.3as");
    EXPECT_EQ(c.cookieName(), "analytics");
    EXPECT_EQ(c.cookiePath, "/");
    // 1800 s is 30 minutes; 15768000 s is half of 365 days (31536000 s).
    EXPECT_EQ(c.sessionTimeout, 1800);
    EXPECT_EQ(c.conversionTimeout, 15768000);
    EXPECT_EQ(c.trackingLimitPerSession(), 500);
    EXPECT_EQ(c.serverMode, &ServerOperationMode::remote);
    EXPECT_EQ(c.domain().mode(), &DomainNameMode::automatic);
    EXPECT_EQ(c.debug(), nullptr);
    // 42 built-in engines, each printed by toString as its name, a question mark, and its query
    // key.
    ASSERT_EQ(c.organic().count(), 42u);
    EXPECT_EQ(c.organic().sources()[0].toString(), "google?q");
    EXPECT_EQ(c.organic().sources()[22].toString(), "aol?q");
    EXPECT_EQ(c.organic().sources()[34].toString(), "kvasir?searchexpr");
    EXPECT_EQ(c.organic().sources()[41].toString(), "search.ilse?search_for");
}

TEST(ConfigurationTest, SampleRateClampsAndRounds) {
    struct Case {
        double in;
        double out;
    } cases[] = {{0, 0.1},   {-5, 0.1},  {2, 1},        {0.456, 0.46},
                 {0.004, 0}, {0.5, 0.5}, {0.333, 0.33}, {0.999, 1}};
    Configuration c;
    for (auto& k : cases) {
        c.setSampleRate(k.in);
        EXPECT_DOUBLE_EQ(c.sampleRate(), k.out) << k.in;
    }
}

TEST(ConfigurationTest, SampleRateHalvesRoundUpAsFixedDigitTextDoes) {
    // Two fractional digits, an exact half going to the larger: 0.125 and 0.625 are exact in
    // binary; 0.005 is stored a little above its half, 0.015 a little below.
    struct Case {
        double in;
        double out;
    } cases[] = {{0.125, 0.13}, {0.625, 0.63}, {0.375, 0.38}, {0.005, 0.01}, {0.015, 0.01}};
    Configuration c;
    for (auto& k : cases) {
        c.setSampleRate(k.in);
        EXPECT_DOUBLE_EQ(c.sampleRate(), k.out) << k.in;
    }
}

TEST(ConfigurationTest, DuplicateEngineWithErrorsOnWarnsOnlyWhenActive) {
    auto debug = std::make_shared<DebugConfiguration>();
    debug->traceOutput = true;
    Configuration c(debug);
    // throwErrors is static, so the test sets it back to false at its end.
    Organic::throwErrors() = true;
    platform::TraceCapture capture;
    c.addOrganicSource("google", "q");
    // Nothing is traced while the debug configuration is inactive, even with traceOutput on.
    EXPECT_TRUE(capture.lines().empty());  // not active
    debug->setActive(true);
    c.addOrganicSource("google", "q");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "## google?q already exists, we don't add it. ##");
    // The duplicate is not added, so the count stays at the built-in 42.
    EXPECT_EQ(c.organic().count(), 42u);
    Organic::throwErrors() = false;
}

TEST(ConfigurationTest, ImageAddressSetting) {
    // An address without the gif path gets /__utm.gif appended, and new Configurations take it as
    // remoteGIFpath; an address already ending in it is kept as it is.
    Configuration::setImageAddress("http://127.0.0.1:9999");
    EXPECT_EQ(Configuration::imageAddressSetting(), "http://127.0.0.1:9999/__utm.gif");
    EXPECT_EQ(Configuration().remoteGIFpath, "http://127.0.0.1:9999/__utm.gif");
    Configuration::setImageAddress("https://x.example/__utm.gif");
    EXPECT_EQ(Configuration::imageAddressSetting(), "https://x.example/__utm.gif");
    {
        platform::TraceCapture capture;
        // A file: address is refused: the setting becomes empty and one line is traced.
        Configuration::setImageAddress("file:///etc/passwd");
        EXPECT_EQ(Configuration::imageAddressSetting(), "");
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    // Clears the static setting for later tests.
    Configuration::setImageAddress("");
}

TEST(ConfigurationTest, DomainModesAndLeadingPeriodWarning) {
    auto debug = std::make_shared<DebugConfiguration>();
    debug->traceOutput = true;
    debug->setMode("geek");
    platform::TraceCapture capture;
    // A null mode means automatic; for a name with no leading period, only custom mode warns, and
    // only once.
    Domain plain(nullptr, "x.y", debug);
    EXPECT_EQ(plain.mode(), &DomainNameMode::automatic);
    EXPECT_EQ(plain.name(), "x.y");
    EXPECT_TRUE(capture.lines().empty());
    Domain custom(&DomainNameMode::custom, "x.y", debug);
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("missing leading period \".\", cookie will only be accessible on x.y"));
    Domain dotted(&DomainNameMode::custom, ".x.y", debug);
    EXPECT_EQ(capture.lines().size(), 1u);
    // Switching to none clears the name, and switching back to automatic does not restore it.
    dotted.setMode(&DomainNameMode::none);
    EXPECT_EQ(dotted.name(), "");
    dotted.setMode(&DomainNameMode::automatic);
    EXPECT_EQ(dotted.name(), "");
}
