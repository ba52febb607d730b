// Every entry point into game code: an error raised there is traced once with what was running,
// and the frame (and the next one) goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Trace.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/Shape.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/time/TimerEvent.h"

using namespace platform;

namespace {

// Every call throws a runtime_error carrying the message, which the trace line repeats after the
// colon.
FunctionRef raising(const std::string& message) {
    return Function::make([message] { throw std::runtime_error(message); });
}
FunctionRef counting(int& count) {
    return Function::make([&count] { ++count; });
}

// The runtime ends the session when it goes: the library and the classes a case added go with it.
class GameCallTest : public ::testing::Test {
protected:
    // Counts the frames that reach the enter-frame step.
    void countFrames() { ticker->addEventListener(Event::ENTER_FRAME, counting(framesRun), false, -100); }

    // Each test gets its own Runtime, and TraceCapture collects the trace lines the test compares.
    Runtime runtime;
    TraceCapture trace;
    // The ticker is never added to the stage yet still receives enter-frame, so framesRun counts
    // frames regardless of the display list.
    std::shared_ptr<Shape> ticker = std::make_shared<Shape>();
    int framesRun = 0;
};

TEST_F(GameCallTest, ListenerErrorIsTracedAndTheNextListenerAndFrameRun) {
    auto button = std::make_shared<Sprite>();
    button->setName("continueBut");
    button->graphics().beginFill(0x000000);
    // The filled 100 by 100 rectangle gives the button an area, so the press at 10, 10 hits it.
    button->graphics().drawRect(0, 0, 100, 100);
    runtime.stage()->addChild(button);
    int after = 0;
    button->addEventListener(MouseEvent::MOUSE_DOWN, raising("no such child"));
    button->addEventListener(MouseEvent::MOUSE_DOWN, counting(after));
    countFrames();
    runtime.down(10, 10);
    runtime.run(2);
    // The trace line names the event type, the class and the quoted instance name.
    EXPECT_EQ(
        trace.lines(),
        (std::vector<std::string>{"error in mouseDown listener of Sprite \"continueBut\": no such child"}));
    // The throwing listener did not keep the next listener on the same node from running.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(framesRun, 2);
}

TEST_F(GameCallTest, FrameScriptErrorIsTracedAndTheClipRunsItsScriptsAgain) {
    ASSERT_TRUE(
        SymbolLibrary::current().loadText(R"({"symbols": {"anim": {"kind": "clip", "frames": 3}}})", "t").ok);
    auto clip = std::make_shared<MovieClip>("anim");
    int third = 0;
    // Frame script indexes count from zero: index 1 is frame 2, as the trace line shows, and index
    // 2 is frame 3.
    clip->addFrameScript(1, raising("bad frame"));
    clip->addFrameScript(2, counting(third));
    runtime.stage()->addChild(clip);
    countFrames();
    runtime.run(3);  // frame 1, 2 (raises), 3
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"error in frame 2 script of anim: bad frame"}));
    EXPECT_EQ(third, 1);
    // The re-entry guard was put back: a jump runs the next script at once.
    clip->gotoAndStop(1);
    clip->gotoAndStop(3);
    // Leaving through frame 1 and jumping to 3 runs the frame 3 script a second time.
    EXPECT_EQ(third, 2);
    EXPECT_EQ(framesRun, 3);
}

TEST_F(GameCallTest, TimerListenerErrorIsTracedAndTheTimerKeepsTicking) {
    auto timer = Timer::make(10);
    int ticks = 0;
    timer->addEventListener(TimerEvent::TIMER, raising("timer broke"));
    timer->addEventListener(TimerEvent::TIMER, counting(ticks));
    timer->start();
    runtime.run(3);
    // Over three frames the timer ticked twice, and each tick threw in the first listener and
    // still reached the second, which gives two trace lines.
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(trace.lines().size(), 2u);
    EXPECT_EQ(trace.lines()[0], "error in timer listener of Timer: timer broke");
    timer->stop();
}

TEST_F(GameCallTest, EnterFrameErrorIsTracedAndTheBroadcastGoesOnEveryFrame) {
    auto first = std::make_shared<Shape>();
    auto second = std::make_shared<Shape>();
    int reached = 0;
    // Neither shape is on the stage, yet both receive the broadcast.
    first->addEventListener(Event::ENTER_FRAME, raising("update failed"));
    second->addEventListener(Event::ENTER_FRAME, counting(reached));
    runtime.run(3);
    EXPECT_EQ(reached, 3);
    // One trace line per frame: the first shape raises every frame, and the second still runs each
    // time.
    EXPECT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(trace.lines()[0], "error in enterFrame listener of Shape: update failed");
}

TEST_F(GameCallTest, FrameLoopHookErrorIsTracedAndTheFrameGoesOn) {
    countFrames();
    // Throws on every frame; the trace line names the step and the hook.
    runtime.onTimers.push_back([] { throw std::runtime_error("poll failed"); });
    int rendered = 0;
    runtime.onRender = [&](const Stage&) { ++rendered; };
    runtime.run(2);
    EXPECT_EQ(framesRun, 2);
    EXPECT_EQ(rendered, 2);
    // Both frames are counted, rendered and reach enter-frame despite the failing hook.
    EXPECT_EQ(runtime.frameCount(), 2u);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"error in frame step onTimers hook: poll failed",
                                                       "error in frame step onTimers hook: poll failed"}));
}

TEST_F(GameCallTest, DispatchFromInsideAListenerErrorKeepsTheOuterDispatchGoing) {
    // An error raised by an inner dispatch is caught at the inner listener; the outer one goes on.
    auto inner = std::make_shared<Sprite>();
    auto outer = std::make_shared<Sprite>();
    inner->addEventListener("poke", raising("inner"));
    int outerDone = 0;
    outer->addEventListener("poke", Function::make([&] {
                                inner->dispatchEvent("poke");
                                ++outerDone;
                            }));
    outer->dispatchEvent("poke");
    EXPECT_EQ(outerDone, 1);
    // The unnamed inner sprite is traced without a quoted name, and the outer listener raised
    // nothing, so this is the only line.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"error in poke listener of Sprite: inner"}));
}

}  // namespace
