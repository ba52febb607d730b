/*
 * Drives HeadlessRunner, which loads a symbol library, shows a symbol on the stage and runs a set
 * number of frames while it feeds in a per-frame input script. onStart lets a test attach
 * listeners to the Runtime before the first frame, and onFinish receives it afterwards. screenshot
 * is given each screenshot request with the stage and file name, and onCall is given each random
 * call. run returns 0 on success and 1 when the symbol, the input file or the start fails, and it
 * reports through trace.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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
        // The process id keeps test processes that run at the same time from sharing the folder.
        dir_ = std::filesystem::temp_directory_path() / ("headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        // Ending the session after each case keeps a library loaded from dir_ out of the next
        // case.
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
    // Each line gives a frame number, a command and its arguments: taps at frames 10 and 11 and a
    // screenshot at 12.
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
    // The tap at 120, 120 falls inside the button placed at 100, 100 with a 50 by 50 rectangle, so
    // the button is the target; the tap at 5, 5 hits nothing, so the stage is. Frames 10 and 11
    // read times 150 and 166.
    EXPECT_EQ(seen, (std::vector<std::string>{"button@150", "stage@166"}));
    // No screenshot function is set, so the screenshot command only traces that it is unavailable.
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"screenshot not available: shot.png"}));
}

TEST_F(HeadlessRunnerTest, MissingSymbolAndScriptAreReported) {
    HeadlessOptions options;
    options.frames = 1;
    options.symbol = "nothing";
    TraceCapture traces;
    // A symbol the library lacks makes run return 1 before any frame.
    EXPECT_EQ(HeadlessRunner(options).run(), 1);
    EXPECT_TRUE(traces.contains("headless: no symbol nothing"));
    options.inputFile = (dir_ / "missing.txt").string();
    // An input file that does not exist also makes run return 1.
    EXPECT_EQ(HeadlessRunner(options).run(), 1);
}

TEST_F(HeadlessRunnerTest, ContentThatCannotBeMadeEndsTheRunBeforeItsFirstFrame) {
    HeadlessOptions options;
    options.frames = 5;
    HeadlessRunner runner(options);
    // failStart called inside onStart ends the run before its first frame.
    runner.onStart = [&](Runtime&) { runner.failStart("no document class Main"); };
    int finished = 0, exits = 0, shots = 0;
    runner.onFinish = [&](Runtime& rt) {
        ++finished;
        EXPECT_EQ(rt.frameCount(), 0u);
    };
    runner.screenshot = [&](const Stage&, const std::string&) { return ++shots > 0; };
    ExitHooks::add([&] { ++exits; });
    TraceCapture traces;
    EXPECT_EQ(runner.run(), 1);
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"headless: no document class Main; nothing to run"}));
    EXPECT_EQ(finished, 1);  // what the application set up is still let go of
    EXPECT_EQ(exits, 1);
    // No frame ran, so no screenshot was taken, while the exit hooks still ran once.
    EXPECT_EQ(shots, 0);
}

TEST_F(HeadlessRunnerTest, TracesTheDisplayListHashOnRequestAndWithScreenshots) {
    write("lib.json", R"({"symbols": {"panel": {"kind": "clip", "shape": {"rect": [0, 0, 50, 50]}}}})");
    HeadlessOptions options;
    options.frames = 3;
    options.libraryDir = dir_.string();
    options.symbol = "panel";
    options.displayHash = true;
    // A hash is asked for at frame 1; with displayHash on, the screenshot at frame 2 also traces a
    // hash line that names the file.
    options.inputFile = write("input.txt", "1 hash\n2 screenshot a.png\n");
    HeadlessRunner runner(options);
    runner.onStart = [&](Runtime& rt) {
        // The panel moves each frame, so each hash differs.
        rt.stage()->addEventListener(Event::ENTER_FRAME, Function::make([&rt](Args) {
                                         auto panel = rt.stage()->getChildAt(0);
                                         panel->setX(panel->x() + 1);
                                         return Value();
                                     }));
    };
    runner.screenshot = [](const Stage&, const std::string&) { return true; };
    TraceCapture traces;
    EXPECT_EQ(runner.run(), 0);
    ASSERT_EQ(traces.lines().size(), 2u);
    const std::string& first = traces.lines()[0];
    const std::string& second = traces.lines()[1];
    EXPECT_EQ(first.rfind("display list hash after frame 1: ", 0), 0u) << first;
    EXPECT_EQ(second.rfind("display list hash after frame 2: ", 0), 0u) << second;
    EXPECT_NE(second.find(" (a.png)"), std::string::npos) << second;
    // Compares the parts after ": ", which differ because the panel moved between frames.
    EXPECT_NE(first.substr(first.find(": ")), second.substr(second.find(": ")));
}

TEST_F(HeadlessRunnerTest, SoakOptionsAddRandomInputATimeLimitAndMemoryLines) {
    HeadlessOptions options;
    options.frames = 2000;
    options.randomInput = 5;
    // Each random call is a word list, handed to onCall unchanged.
    options.randomCalls = {{"openScreen", "6"}};
    // One memory line every 1000 frames, so 2000 frames give lines at 1000 and 2000.
    options.memoryEvery = 1000;
    HeadlessRunner runner(options);
    int downs = 0, ups = 0, calls = 0;
    runner.onStart = [&](Runtime& rt) {
        rt.stage()->addEventListener(MouseEvent::MOUSE_DOWN, Function::make([&](Args) {
                                         ++downs;
                                         return Value();
                                     }));
        rt.stage()->addEventListener(MouseEvent::MOUSE_UP, Function::make([&](Args) {
                                         ++ups;
                                         return Value();
                                     }));
    };
    runner.onCall = [&](Runtime&, const std::vector<std::string>& words) {
        EXPECT_EQ(words, (std::vector<std::string>{"openScreen", "6"}));
        ++calls;
    };
    TraceCapture traces;
    EXPECT_EQ(runner.run(), 0);
    // Random input over 2000 frames produced more than 50 presses.
    EXPECT_GT(downs, 50);
    EXPECT_GE(ups, downs - 1);  // every press is released (a drag may still be going at the end)
    EXPECT_GT(calls, 0);
    // Each call is traced, with its frame, as the game gets it; then the memory lines.
    std::vector<std::string> memory;
    int tracedCalls = 0;
    for (const auto& line : traces.lines()) {
        // Random-call lines start with this prefix; every other line has to be a memory line.
        if (line.rfind("random input: frame ", 0) == 0) {
            ++tracedCalls;
            EXPECT_NE(line.find(": call openScreen 6"), std::string::npos) << line;
        } else {
            memory.push_back(line);
        }
    }
    EXPECT_EQ(tracedCalls, calls);
    ASSERT_EQ(memory.size(), 2u);
    EXPECT_EQ(memory[0].rfind("memory after frame 1000: resident ", 0), 0u) << memory[0];
    EXPECT_EQ(memory[1].rfind("memory after frame 2000: resident ", 0), 0u) << memory[1];

    options.frames = 1000000000;
    // The time limit ends a run that would otherwise go on for a billion frames; run still returns
    // 0 and traces only the limit line.
    options.maxSeconds = 0.2;
    options.memoryEvery = 0;
    options.randomCalls.clear();
    traces.clear();
    EXPECT_EQ(HeadlessRunner(options).run(), 0);
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(traces.lines()[0].rfind("headless: time limit of 0.2 s reached after frame ", 0), 0u);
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
    // Every fifth frame writes a file named with its six-digit frame number into screenshotDir, so
    // frames 5 and 10 of 12; the final screenshot follows the last frame.
    EXPECT_EQ(files,
              (std::vector<std::string>{"shots/frame_000005.png", "shots/frame_000010.png", "last.png"}));
    // The exit hooks ran once at the end of run.
    EXPECT_EQ(exits, 1);
}
