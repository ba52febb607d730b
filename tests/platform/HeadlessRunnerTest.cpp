#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/HeadlessRunner.h"
#include "platform/system/ExitHooks.h"

using namespace platform;

namespace {
class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        Session::current().end();
    }
    std::string write(const std::string& name, const std::string& text) {
        auto p = dir_ / name;
        std::ofstream(p) << text;
        return p.string();
    }
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(HeadlessRunnerTest, ShowsASymbolAndFeedsTheScriptFrameByFrame) {
    write("lib.json", R"({"symbols": {"panel": {"kind": "clip", "children": [
        {"name": "button", "symbol": "button", "x": 100, "y": 100}]},
        "button": {"kind": "clip", "shape": {"rect": [0, 0, 50, 50]}}}})");
    HeadlessOptions options;
    options.frames = 12;
    options.libraryDir = dir_.string();
    options.symbol = "panel";
    options.inputFile = write("input.txt", "10 tap 120 120\n11 tap 5 5\n12 screenshot shot.png\n");
    HeadlessRunner runner(options);
    std::vector<std::string> seen;
    runner.onStart = [&](Runtime& rt) {
        rt.stage()->addEventListener(
            MouseEvent::CLICK, Function::make([&](Args a) {
                auto t = std::dynamic_pointer_cast<DisplayObject>(a[0].as<Event>()->target());
                seen.push_back(t->name() + "@" + std::to_string(getTimer()));
                return Value();
            }));
    };
    TraceCapture traces;
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"button@150", "stage@166"}));
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"screenshot not available: shot.png"}));
}

TEST_F(HeadlessRunnerTest, MissingSymbolAndScriptAreReported) {
    HeadlessOptions options;
    options.frames = 1;
    options.symbol = "nothing";
    TraceCapture traces;
    EXPECT_EQ(HeadlessRunner(options).run(), 0);
    EXPECT_TRUE(traces.contains("headless: no symbol nothing"));
    options.inputFile = (dir_ / "missing.txt").string();
    EXPECT_EQ(HeadlessRunner(options).run(), 1);
}

TEST_F(HeadlessRunnerTest, WritesAScreenshotSeriesAndRunsTheExitHooksAtTheEnd) {
    HeadlessOptions options;
    options.frames = 12;
    options.screenshotEvery = 5;
    options.screenshotDir = "shots";
    options.screenshot = "last.png";
    HeadlessRunner runner(options);
    std::vector<std::string> files;
    runner.screenshot = [&](const Stage&, const std::string& file) {
        files.push_back(file);
        return true;
    };
    int exits = 0;
    ExitHooks::add([&] { ++exits; });
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(files,
              (std::vector<std::string>{"shots/frame_000005.png", "shots/frame_000010.png", "last.png"}));
    EXPECT_EQ(exits, 1);
}
