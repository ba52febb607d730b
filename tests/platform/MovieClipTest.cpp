#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/FrameLabel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"

using namespace platform;

namespace {
class MovieClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session::current().end();
        auto r = SymbolLibrary::global().loadText(R"({"symbols": {
            "room": {"kind": "clip", "frames": 6,
                     "labels": [{"name": "open", "frame": 3}, {"name": "end", "frame": 6}],
                     "shape": {"rect": [0, 0, 800, 480], "fill": "#202020"},
                     "children": [
                        {"name": "door", "symbol": "door", "frames": [1, 3], "x": 40, "y": 50, "scale": 2},
                        {"name": "d7", "symbol": "door", "frames": [2, 5], "rotation": 30, "alpha": 0.5},
                        {"name": "gameNum", "text": "6", "size": 20, "frames": 4},
                        {"symbol": "door", "visible": false}
                     ]},
            "door": {"kind": "clip", "frames": 2, "shape": {"rect": [-40, -90, 80, 180], "fill": "#8a6a4a"}}
        }})",
                                                  "test");
        ASSERT_TRUE(r.ok) << r.error;
    }
    void TearDown() override { Session::current().end(); }
};
}  // namespace

TEST_F(MovieClipTest, ChildKeepsItsIdentityInItsSpanAndIsRebuiltAfterLeaving) {
    auto room = std::make_shared<MovieClip>("room");
    ASSERT_EQ(room->totalFrames(), 6);
    auto door = room->getChildByName("door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->x(), 40);
    EXPECT_EQ(door->scaleY(), 2);
    EXPECT_EQ(room->get("door").as<DisplayObject>(), door);  // also a dynamic property
    EXPECT_EQ(room->getChildByName("d7"), nullptr);
    EXPECT_TRUE(room->get("d7").isUndefined());

    door->setX(99);  // code changes survive while in the span
    room->gotoAndStop(3);
    EXPECT_EQ(room->getChildByName("door"), door);
    EXPECT_EQ(door->x(), 99);
    auto d7 = room->getChildByName("d7");
    ASSERT_TRUE(d7);
    EXPECT_DOUBLE_EQ(d7->rotation(), 30);
    // Timeline depth order: door (placement 0) below d7 (placement 1) below the unnamed one.
    EXPECT_LT(room->getChildIndex(door), room->getChildIndex(d7));

    room->gotoAndStop(4);
    EXPECT_EQ(room->getChildByName("door"), nullptr);
    EXPECT_TRUE(room->get("door").isNull());
    EXPECT_EQ(door->parent(), nullptr);
    EXPECT_EQ(room->getChildByName("d7"), d7);
    auto text = std::dynamic_pointer_cast<TextField>(room->getChildByName("gameNum"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "6");

    room->gotoAndStop(1);
    auto rebuilt = room->getChildByName("door");
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, door);
    EXPECT_EQ(rebuilt->x(), 40);
    EXPECT_EQ(room->getChildIndex(rebuilt), 0);  // back at its timeline depth
}

TEST_F(MovieClipTest, FrameNumbersAreClampedAndLabelsResolve) {
    auto room = std::make_shared<MovieClip>("room");
    const std::pair<Value, int> cases[] = {{Value(0), 1},    {Value(-5), 1},   {Value(7), 6},
                                           {Value(1000), 6}, {Value(2.9), 2},  {Value("open"), 3},
                                           {Value("4"), 4},  {Value("end"), 6}};
    for (auto& [in, frame] : cases) {
        room->gotoAndStop(in);
        EXPECT_EQ(room->currentFrame(), frame) << in.toString();
        EXPECT_FALSE(room->isPlaying());
        room->gotoAndStop(2);
        room->gotoAndPlay(in);
        EXPECT_EQ(room->currentFrame(), frame) << in.toString();
        EXPECT_TRUE(room->isPlaying());
    }
    TraceCapture traces;
    room->gotoAndStop(2);
    room->gotoAndStop(Value("nowhere"));
    EXPECT_EQ(room->currentFrame(), 2);
    EXPECT_TRUE(traces.contains("no frame label \"nowhere\""));

    room->gotoAndStop(4);
    EXPECT_EQ(room->currentLabel(), "open");
    EXPECT_TRUE(room->get("currentFrameLabel").isNull());
    auto labels = room->currentLabels();
    ASSERT_EQ(labels->length(), 2u);
    EXPECT_EQ(labels->at(1).as<FrameLabel>()->name(), "end");
    EXPECT_EQ(labels->at(1).as<FrameLabel>()->frame(), 6);
    room->nextFrame();
    room->nextFrame();
    room->nextFrame();
    EXPECT_EQ(room->currentFrame(), 6);
    room->prevFrame();
    EXPECT_EQ(room->currentFrame(), 5);
}

TEST_F(MovieClipTest, FrameScriptsRunOncePerFrameEnteredAndDoNotRecurse) {
    auto room = std::make_shared<MovieClip>("room");
    std::vector<std::string> log;
    MovieClip* self = room.get();
    room->addFrameScript({{1,
                           [&] {
                               log.push_back("frame2");
                               self->gotoAndStop(2);  // its own frame: no second run
                           }},
                          {2,
                           [&] {
                               log.push_back("frame3");
                               self->gotoAndPlay(5);  // elsewhere: runs after this script returns
                               log.push_back("frame3 done");
                           }},
                          {4, [&] { log.push_back("frame5"); }}});
    room->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"frame2"}));
    room->gotoAndStop(2);  // already there: nothing runs
    EXPECT_EQ(log.size(), 1u);
    log.clear();
    room->gotoAndStop(3);
    EXPECT_EQ(log, (std::vector<std::string>{"frame3", "frame3 done", "frame5"}));
    EXPECT_EQ(room->currentFrame(), 5);
    EXPECT_TRUE(room->isPlaying());
}

TEST_F(MovieClipTest, ScriptsThatBounceBetweenFramesAreStopped) {
    auto door = std::make_shared<MovieClip>("door");
    MovieClip* self = door.get();
    door->addFrameScript({{0, [self] { self->gotoAndStop(2); }}, {1, [self] { self->gotoAndStop(1); }}});
    TraceCapture traces;
    door->gotoAndStop(2);
    EXPECT_TRUE(traces.contains("keep jumping"));
}

TEST_F(MovieClipTest, MissingSymbolGivesAnEmptyClipAndATrace) {
    TraceCapture traces;
    auto clip = std::make_shared<MovieClip>("nothing");
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_TRUE(traces.contains("no clip symbol \"nothing\""));
}
