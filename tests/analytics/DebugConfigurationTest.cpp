/*
 * Checks DebugConfiguration's output. Nothing is traced unless traceOutput is on, each message
 * kind gets its own decoration, and messages above the current mode are dropped. Geek mode
 * prefixes the clock time, and an attached layout receives init, destroy and info calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "QuietLayout.h"
#include "analytics/DebugConfiguration.h"
#include "platform/core/Trace.h"
#include "platform/time/Clock.h"

using namespace analytics;

TEST(DebugConfigurationTest, SilentByDefault) {
    platform::TraceCapture capture;
    DebugConfiguration d;
    d.info("i");
    d.warning("w");
    d.alert("a");
    d.success("s");
    d.failure("f");
    d.alertGifRequest("g", "http://x", nullptr);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(DebugConfigurationTest, TraceDecorations) {
    platform::TraceCapture capture;
    DebugConfiguration d;
    d.traceOutput = true;
    d.info("i");
    d.warning("w");
    d.failure("f");
    d.success("s");
    d.alert("a");
    d.alertGifRequest("g", "http://x", nullptr);
    const std::vector<std::string> expected = {"i", "## w ##", "[-] f !!", "[+] s !!", "!! a !!", ">> g <<"};
    EXPECT_EQ(capture.lines(), expected);
}

TEST(DebugConfigurationTest, LevelFilter) {
    platform::TraceCapture capture;
    DebugConfiguration d;
    d.traceOutput = true;
    // The default mode is basic, so the geek info is dropped; advanced still drops the geek
    // warning.
    d.info("g", &VisualDebugMode::geek);
    d.setMode("advanced");
    d.warning("g", &VisualDebugMode::geek);
    d.info("b", &VisualDebugMode::basic);
    // The name in capitals does not select geek: the mode reads back as basic.
    d.setMode("GEEK");
    EXPECT_EQ(d.mode(), &VisualDebugMode::basic);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"b"});
}

TEST(DebugConfigurationTest, GeekPrefixesAndLineSplitting) {
    auto clock = std::make_shared<platform::VirtualClock>();
    // The virtual clock reads 1234 ms, which geek mode prints before " - ".
    clock->advance(1234);
    auto previous = platform::setClock(clock);
    platform::TraceCapture capture;
    DebugConfiguration d;
    d.traceOutput = true;
    d.setMode("geek");
    d.info("one\n\nthree");
    d.info("\nsecond");
    d.info("");
    // Continuation lines are indented by seven spaces, the width of "1234 - ". The blank line
    // inside one\n\nthree and the leading newline of \nsecond give no line of their own, and an
    // empty message still prints its prefix.
    const std::vector<std::string> expected = {"1234 - one", "       three", "       second", "1234 - "};
    EXPECT_EQ(capture.lines(), expected);
    platform::setClock(previous);
}

namespace {
struct CountingLayout : QuietLayout {
    int inits = 0, destroys = 0, infos = 0;
    void init() override { ++inits; }
    void destroy() override { ++destroys; }
    void createInfo(const std::string&) override { ++infos; }
};
}  // namespace

TEST(DebugConfigurationTest, LayoutCallsAndShowInfosSwitch) {
    platform::TraceCapture capture;
    auto layout = std::make_shared<CountingLayout>();
    DebugConfiguration d;
    d.layout = layout;
    d.traceOutput = true;
    // With showInfos off, the info stays out of the layout but is still traced.
    d.showInfos = false;
    d.info("x");
    EXPECT_EQ(layout->infos, 0);
    EXPECT_EQ(capture.lines().size(), 1u);
    // Activating calls the layout's init and deactivating calls its destroy, once each.
    d.setActive(true);
    d.setActive(false);
    EXPECT_EQ(layout->inits, 1);
    EXPECT_EQ(layout->destroys, 1);
}
