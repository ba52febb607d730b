/*
 * Checks that an input script becomes a list of commands sorted by frame, and that each bad line
 * is skipped with one trace line naming the file, the line and the fault. The parse test feeds one
 * text holding good lines, bad lines, a blank line and comments, then compares the kept commands
 * and the captured traces. A last test checks that an unreadable script is reported.
 */
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/runtime/InputScript.h"

using namespace platform;

TEST(InputScriptTest, ParsesEventsSortsByFrameAndSkipsMalformedLines) {
    TraceCapture traces;
    auto script = InputScript::parse(R"(# a tour
130 down 20 20
120 tap 400 300   # first
131 move 60.5 20
140 up 60 20
200 screenshot start.png

0 tap 1 1
12x tap 1 1
150 jump 1 1
150 tap 1
150 tap 1 y
150 screenshot
150 tap 1 2 3
210 deactivate
211 call saveGame 2 -1 14
212 hash
150 hash now
213 key 32
150 key space
214 seed 7
150 seed -1
)",
                                     "tour.txt");
    const auto& c = script.commands();
    // Of the 22 lines, 10 are kept. The comment line and the blank line are dropped without a
    // trace, and each of the ten bad lines gets one trace. The trailing "# first" after the tap at
    // frame 120 does not spoil that tap.
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[9].kind, InputCommand::Kind::Seed);
    EXPECT_EQ(c[9].x, 7);
    EXPECT_EQ(c[8].kind, InputCommand::Kind::Key);
    EXPECT_EQ(c[8].x, 32);
    EXPECT_EQ(c[7].kind, InputCommand::Kind::Hash);
    EXPECT_EQ(c[7].frame, 212);
    EXPECT_EQ(c[5].kind, InputCommand::Kind::Deactivate);
    EXPECT_EQ(c[6].kind, InputCommand::Kind::Call);
    EXPECT_EQ(c[6].words, (std::vector<std::string>{"saveGame", "2", "-1", "14"}));
    // Sorting by frame puts the tap of frame 120 first, though the file has it second, after the
    // down of frame 130.
    EXPECT_EQ(c[0].frame, 120);
    EXPECT_EQ(c[0].kind, InputCommand::Kind::Tap);
    EXPECT_EQ(c[0].x, 400);
    EXPECT_EQ(c[1].kind, InputCommand::Kind::Down);
    EXPECT_EQ(c[2].x, 60.5);
    EXPECT_EQ(c[3].kind, InputCommand::Kind::Up);
    EXPECT_EQ(c[4].kind, InputCommand::Kind::Screenshot);
    EXPECT_EQ(c[4].file, "start.png");
    const char* expected[] = {
        "input: tour.txt:8: frame \"0\" is not a whole number from 1; line skipped",
        "input: tour.txt:9: frame \"12x\" is not a whole number from 1; line skipped",
        "input: tour.txt:10: unknown event \"jump\" (tap, down, move, up, key, screenshot, hash, activate, "
        "deactivate, seed, call); line skipped",
        "input: tour.txt:11: tap takes x and y; line skipped",
        "input: tour.txt:12: x and y must be numbers; line skipped",
        "input: tour.txt:13: screenshot takes one file name; line skipped",
        "input: tour.txt:14: tap takes x and y; line skipped",
        "input: tour.txt:18: hash takes nothing; line skipped",
        "input: tour.txt:20: key takes a key code; line skipped",
        "input: tour.txt:22: seed takes a whole number from 0; line skipped",
    };
    // Line numbers count every line from 1, blank and comment lines too, so "0 tap 1 1" is
    // reported as tour.txt:8.
    ASSERT_EQ(traces.lines().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(traces.lines()[i], expected[i]);
}

TEST(InputScriptTest, UnreadableFileIsReported) {
    TraceCapture traces;
    EXPECT_FALSE(InputScript::load("/nonexistent/script.txt"));
    EXPECT_TRUE(traces.contains("input: cannot read /nonexistent/script.txt"));
}
