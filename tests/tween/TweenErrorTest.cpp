// Errors in game code around tweens: traced once at the call that raised, and the game goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/runtime/Runtime.h"
#include "tween/TweenEngine.h"
#include "tween/TweenPlus.h"

using namespace tween;

namespace {

class TweenErrorTest : public ::testing::Test {
protected:
    // A fresh session for each case; the runtime ends it again when it goes, tween engine included.
    void SetUp() override {
        // Ends any session a previous case left before building the runtime, so each case starts
        // without leftover tweens.
        platform::Session::current().end();
        runtime = std::make_unique<platform::Runtime>();
    }
    void TearDown() override { runtime.reset(); }
    std::unique_ptr<platform::Runtime> runtime;
    platform::TraceCapture trace;
};

TEST_F(TweenErrorTest, CompletionCallbackErrorIsTracedAndTheNextFrameRuns) {
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setName("achter1");
    int completed = 0;
    Tween::to(clip, 0.05, {{"alpha", 0}, {"onComplete", [] { throw std::runtime_error("no screen"); }}});
    // overwrite none keeps this tween from taking the clip over from the first, so both end in the
    // same frame and this callback must still run after the first throws.
    Tween::to(clip, 0.05, {{"x", 5}, {"overwrite", "none"}, {"onComplete", [&] { ++completed; }}});
    auto moving = std::make_shared<platform::MovieClip>();
    Tween::to(moving, 1, {{"x", 100}});
    runtime->run(10);
    // Exactly one line, naming the callback and the clip by name.
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "error in onComplete callback of a tween of MovieClip \"achter1\": no screen"}));
    EXPECT_EQ(completed, 1);
    const double x = moving->x();
    runtime->frame();
    // The next frame still advances other tweens.
    EXPECT_GT(moving->x(), x);
}

TEST_F(TweenErrorTest, TweenOfAMissingChildInAMouseListenerIsTracedAndTheGameGoesOn) {
    auto screen = std::make_shared<platform::MovieClip>();
    screen->graphics().beginFill(0);
    screen->graphics().drawRect(0, 0, 800, 480);
    runtime->stage()->addChild(screen);
    screen->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::Function::make([&] {
                                 // No child named lamp1 exists, so the error surfaces from the
                                 // listener; the trace names the listener, not a tween.
                                 Tween::to(screen->getChildByName("lamp1"), 1, {{"alpha", 0}});
                             }));
    auto moving = std::make_shared<platform::MovieClip>();
    Tween::to(moving, 1, {{"x", 100}});
    // Inside the drawn rectangle, so the screen receives the mouse down.
    runtime->down(10, 10);
    runtime->run(2);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.lines()[0].starts_with("error in mouseDown listener of MovieClip: "))
        << trace.lines()[0];
    EXPECT_GT(moving->x(), 0);
}

}  // namespace
