#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Runtime.h"
#include "tween/Linear.h"
#include "tween/TweenEngine.h"
#include "tween/TweenPlus.h"

using namespace tween;

// The runtime's frame loop drives the engine through its ticker's enter-frame listeners.
TEST(TweenOnStageTest, RuntimeFramesDriveTweensOfDisplayObjects) {
    platform::Session::current().end();
    {
        platform::Runtime runtime;
        auto shape = std::make_shared<platform::Shape>();
        int done = 0;
        Tween::to(shape, 1,
                  {{"x", 120}, {"alpha", 0}, {"ease", Linear::easeNone}, {"onComplete", [&] { ++done; }}});
        for (int i = 0; i < 31; ++i) runtime.frame();
        EXPECT_NEAR(shape->x(), 60, 2.1);
        EXPECT_NEAR(shape->alpha(), 0.5, 0.02);
        for (int i = 0; i < 31; ++i) runtime.frame();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(shape->x(), 120);
        EXPECT_EQ(shape->alpha(), 0);
    }  // the runtime ends the session: the engine and its tweens go
}

TEST(TweenOnStageTest, GameEnterFrameListenerSeesTheFrameAfterTheTweens) {
    platform::Session::current().end();
    {
        platform::Runtime runtime;
        auto shape = std::make_shared<platform::Shape>();
        auto game = std::make_shared<platform::Shape>();
        std::vector<double> seen;
        auto update = platform::Function::make([&] { seen.push_back(shape->x()); });
        game->addEventListener(platform::Event::ENTER_FRAME, update, false, -5);
        TweenPlus::to(shape, 0, {{"x", 7}, {"delay", 0.01}});
        runtime.frame();
        runtime.frame();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen.back(), 7);  // the tween wrote before the later listener ran
    }                               // the runtime ends the session: the engine and its tweens go
}
