/*
 * Drives Runtime one frame at a time on its virtual clock and checks the order inside a frame:
 * timer callbacks, then enter-frame listeners, then frame scripts. It also covers code jumps
 * during a frame, removed and destroyed listeners, pointer input queued until the next frame, and
 * a symbol class holding its own timeline.
 */
#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/display/EnterFrameRegistry.h"
#include "platform/display/Shape.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/runtime/Runtime.h"

using namespace platform;

namespace {
// The listener records tag@time with getTimer() at the moment it fires, so logs show both order
// and frame.
FunctionRef note(std::vector<std::string>& log, std::string tag) {
    return Function::make([&log, tag](Args) {
        log.push_back(tag + "@" + std::to_string(getTimer()));
        return Value();
    });
}

class RuntimeTest : public ::testing::Test {
protected:
    void TearDown() override { Session::current().end(); }
};
}  // namespace

TEST_F(RuntimeTest, FrameOrderOnTheVirtualClock) {
    ASSERT_TRUE(
        SymbolLibrary::current().loadText(R"({"symbols": {"anim": {"kind": "clip", "frames": 3}}})", "t").ok);
    Runtime rt;
    std::vector<std::string> log;
    auto clip = std::make_shared<MovieClip>("anim");
    MovieClip* c = clip.get();
    for (int i = 0; i < 3; ++i)
        clip->addFrameScript(i, [&log, c, i] {
            log.push_back("script" + std::to_string(i + 1) + "@" + std::to_string(getTimer()));
            (void)c;
        });
    rt.stage()->addChild(clip);
    // Enter-frame: higher priority first, then registration order, across objects; off-stage too.
    auto offStage = std::make_shared<Shape>();
    clip->addEventListener(Event::ENTER_FRAME, note(log, "clip"));
    // Priority 1 puts the ticker ahead of the clip and stage listeners, though it is off the stage
    // and registered later.
    offStage->addEventListener(Event::ENTER_FRAME, note(log, "ticker"), false, 1);
    rt.stage()->addEventListener(Event::ENTER_FRAME, note(log, "stage"));
    rt.onTimers.push_back([&] { log.push_back("timers@" + std::to_string(getTimer())); });

    rt.frame();  // the new clip holds frame 1 and runs its script
    // The first frame runs at clock 0; the clip's frame script comes after every enter-frame
    // listener.
    EXPECT_EQ(log, (std::vector<std::string>{"timers@0", "ticker@0", "clip@0", "stage@0", "script1@0"}));
    log.clear();
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"timers@16", "ticker@16", "clip@16", "stage@16", "script2@16"}));
    // Frames three and four: the three-frame clip wraps on the fourth, where the clock reads 50.
    rt.run(2);  // wraps to frame 1, whose script runs again
    EXPECT_EQ(log.back(), "script1@50");
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(rt.frameCount(), 4u);
}

TEST_F(RuntimeTest, ClipMovedByCodeInAFrameDoesNotAlsoAdvanceInIt) {
    ASSERT_TRUE(
        SymbolLibrary::current().loadText(R"({"symbols": {"anim": {"kind": "clip", "frames": 9}}})", "t").ok);
    Runtime rt;
    auto clip = std::make_shared<MovieClip>("anim");
    rt.stage()->addChild(clip);
    rt.frame();
    EXPECT_EQ(clip->currentFrame(), 1);
    rt.frame();
    EXPECT_EQ(clip->currentFrame(), 2);
    bool once = true;
    clip->addEventListener(Event::ENTER_FRAME, Function::make([&] {
                               // The jump happens inside an enter-frame listener; the checks below
                               // show that frame ends on 5, not 6, and only the next frame
                               // advances.
                               if (once) clip->gotoAndPlay(5);
                               once = false;
                           }));
    rt.frame();
    EXPECT_EQ(clip->currentFrame(), 5);
    rt.frame();
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->stop();
    rt.frame();
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(RuntimeTest, EnterFrameListenerRemovedBeforeItsTurnDoesNotRun) {
    Runtime rt;
    std::vector<std::string> log;
    auto a = std::make_shared<Shape>();
    auto b = std::make_shared<Shape>();
    auto bListener = note(log, "b");
    a->addEventListener(Event::ENTER_FRAME, Function::make([&] {
                            log.push_back("a");
                            // a registered first, so it removes b's listener before b's turn; the
                            // if guards later frames, after b is reset.
                            if (b) b->removeEventListener(Event::ENTER_FRAME, bListener);
                        }));
    b->addEventListener(Event::ENTER_FRAME, bListener);
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    std::weak_ptr<Shape> gone = b;
    b.reset();
    rt.frame();  // a dead object leaves the registry
    EXPECT_TRUE(gone.expired());
    // Only a remains: the registry did not keep b alive, and the next frame dropped its entry.
    EXPECT_EQ(EnterFrameRegistry::size(), 1u);
}

TEST_F(RuntimeTest, InputBecomesMouseEventsOnTheTopmostObject) {
    Runtime rt;
    auto button = std::make_shared<Sprite>();
    button->setName("button");
    button->graphics().drawRect(0, 0, 100, 50);
    // The button covers stage 200..300 by 100..150, so the press at 210,110 is local 10,10 and the
    // release at 220,120 local 20,20.
    button->setX(200);
    button->setY(100);
    rt.stage()->addChild(button);
    std::vector<std::string> log;
    auto record = [&](const char* who) {
        return Function::make([&log, who](Args a) {
            auto e = a[0].as<MouseEvent>();
            auto t = std::dynamic_pointer_cast<DisplayObject>(e->target());
            log.push_back(std::string(who) + " " + e->type() + " " + t->name() + " " +
                          numberToString(e->localX()) + "," + numberToString(e->localY()) + " stage " +
                          numberToString(Stage::pointerX()));
            return Value();
        });
    };
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        rt.stage()->addEventListener(type, record("stage"));
    button->addEventListener(MouseEvent::CLICK, record("button"));

    rt.down(210, 110);
    rt.up(220, 120);
    // down and up only queue input; nothing is dispatched before rt.frame().
    EXPECT_TRUE(log.empty());  // delivered at the next frame
    rt.frame();
    // The click reaches the button first and then the stage, which still sees the button as
    // target.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "stage mouseDown button 10,10 stage 210", "stage mouseUp button 20,20 stage 220",
                       "button click button 20,20 stage 220", "stage click button 20,20 stage 220"}));
    log.clear();
    rt.down(210, 110);
    // Released off the button, mouseUp targets the stage with local equal to stage coordinates,
    // and no click follows.
    rt.up(500, 400);  // released elsewhere: no click
    rt.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"stage mouseDown button 10,10 stage 210",
                                             "stage mouseUp stage 500,400 stage 500"}));
}

TEST_F(RuntimeTest, ActivationEventsGoToTheStage) {
    Runtime rt;
    std::vector<std::string> log;
    rt.stage()->addEventListener(Event::ACTIVATE, note(log, "activate"));
    rt.stage()->addEventListener(Event::DEACTIVATE, note(log, "deactivate"));
    rt.deactivate();
    rt.activate();
    // Unlike pointer input, activation events arrive at once, with no frame run.
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate@0", "activate@0"}));
}

namespace {
// A symbol class that only registers a stop script on frame 1.
class heldMC : public MovieClip {
public:
    heldMC() : MovieClip("heldMC") {
        // Frame scripts are indexed from zero, so index 0 is frame 1.
        addFrameScript(0, [this] { stop(); });
    }
};
}  // namespace

TEST_F(RuntimeTest, PlacedSymbolWithAFrameOneStopHoldsUntilCodeMovesIt) {
    ASSERT_TRUE(SymbolLibrary::current()
                    .loadText(R"({"symbols": {
        "scene": {"kind": "clip", "children": [{"name": "held", "symbol": "heldMC"}, {"name": "loop", "symbol": "loop"}]},
        "heldMC": {"kind": "clip", "frames": 5},
        "loop": {"kind": "clip", "frames": 3}}})",
                              "t")
                    .ok);
    // Registered before the scene is built, so its child "held" is made as heldMC and the cast
    // below succeeds.
    ClassRegistry::current().registerClass<heldMC>("heldMC");
    Runtime rt;
    auto scene = std::make_shared<MovieClip>("scene");
    rt.stage()->addChild(scene);
    auto held = std::dynamic_pointer_cast<heldMC>(scene->getChildByName("held"));
    auto loop = std::dynamic_pointer_cast<MovieClip>(scene->getChildByName("loop"));
    ASSERT_TRUE(held && loop);
    std::vector<int> loopFrames;
    for (int i = 0; i < 4; ++i) {
        rt.frame();
        EXPECT_EQ(held->currentFrame(), 1);
        loopFrames.push_back(loop->currentFrame());
    }
    EXPECT_EQ(loopFrames, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_FALSE(held->isPlaying());
    held->play();
    rt.frame();
    EXPECT_EQ(held->currentFrame(), 2);
}
