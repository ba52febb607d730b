#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/FrameLabel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"

using namespace platform;

namespace {
class MovieClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session::current().end();
        auto r = SymbolLibrary::current().loadText(R"({"symbols": {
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

namespace {

// The display order a timeline gives, worked out child by child: leaving placements go first; then
// each entering placement, in placement order, goes below the first timeline child (in display
// order) of a later placement, else above the last timeline child of an earlier one, else to the
// bottom. Children are placement numbers; code's own children are negative.
struct TimelineOrderModel {
    std::vector<std::pair<int, int>> spans;  // first and last frame of each placement
    std::vector<int> kids;
    std::vector<bool> placed;

    void enter(int frame) {
        for (std::size_t p = 0; p < spans.size(); ++p) {
            const bool in = frame >= spans[p].first && frame <= spans[p].second;
            if (in || !placed[p]) continue;
            placed[p] = false;
            std::erase(kids, static_cast<int>(p));
        }
        for (std::size_t p = 0; p < spans.size(); ++p) {
            const bool in = frame >= spans[p].first && frame <= spans[p].second;
            if (!in || placed[p]) continue;
            placed[p] = true;
            int at = 0;
            for (std::size_t i = 0; i < kids.size(); ++i) {
                if (kids[i] < 0) continue;
                if (kids[i] > static_cast<int>(p)) {
                    at = static_cast<int>(i);
                    break;
                }
                at = static_cast<int>(i) + 1;
            }
            kids.insert(kids.begin() + at, static_cast<int>(p));
        }
    }
};

std::vector<int> orderOf(const MovieClip& clip) {
    std::vector<int> out;
    for (const auto& c : clip.children()) {
        const std::string& n = c->name();
        out.push_back(n[0] == 'p' ? std::stoi(n.substr(1)) : -std::stoi(n.substr(4)));
    }
    return out;
}

}  // namespace

TEST_F(MovieClipTest, TimelineChildrenEnterAtTheirDepthAmongChildrenThatCodeMoved) {
    // Random timelines of 14 placements over 8 frames, played by random jumps while code adds,
    // moves and removes children in between; the order always follows the timeline's rule.
    std::mt19937 random(7);
    auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Session::current().end();
        TimelineOrderModel model;
        std::string children;
        for (int p = 0; p < 14; ++p) {
            const int first = 1 + pick(8), last = first + pick(9 - first);
            model.spans.emplace_back(first, last);
            children += std::string(p ? "," : "") + R"({"name": "p)" + std::to_string(p) +
                        R"(", "frames": [)" + std::to_string(first) + "," + std::to_string(last) + "]}";
        }
        model.placed.assign(14, false);
        ASSERT_TRUE(SymbolLibrary::current()
                        .loadText(R"({"symbols": {"t": {"kind": "clip", "frames": 8, "children": [)" +
                                      children + "]}}}",
                                  "random")
                        .ok);
        auto clip = std::make_shared<MovieClip>("t");
        model.enter(1);
        ASSERT_EQ(orderOf(*clip), model.kids);
        int codeChildren = 0;
        for (int step = 0; step < 30; ++step) {
            const int n = clip->numChildren();
            switch (pick(4)) {
                case 0: {  // code adds a child of its own somewhere
                    auto own = std::make_shared<Sprite>();
                    own->setName("code" + std::to_string(++codeChildren));
                    const int at = pick(n + 1);
                    clip->addChildAt(own, at);
                    model.kids.insert(model.kids.begin() + at, -codeChildren);
                    break;
                }
                case 1:  // code moves a child
                    if (n > 1) {
                        const int from = pick(n), to = pick(n);
                        clip->setChildIndex(clip->getChildAt(from), to);
                        const int id = model.kids[from];
                        model.kids.erase(model.kids.begin() + from);
                        model.kids.insert(model.kids.begin() + to, id);
                    }
                    break;
                case 2:  // code takes a child off (a timeline child stays off while in its span)
                    if (n > 0) {
                        const int at = pick(n);
                        clip->removeChildAt(at);
                        model.kids.erase(model.kids.begin() + at);
                    }
                    break;
                default: {
                    const int frame = 1 + pick(8);
                    clip->gotoAndStop(frame);
                    model.enter(frame);
                    break;
                }
            }
            ASSERT_EQ(orderOf(*clip), model.kids) << "step " << step;
        }
    }
}

TEST_F(MovieClipTest, AChildThatMovesItsSiblingsOnArrivalLeavesTheOthersAtTheirDepth) {
    // "mover" lifts the first child to the top when it is added; the children entering after it
    // still go by the timeline's rule on the list as it then is.
    ClassRegistry::current().registerFactory("mover", [](Args) -> ObjectRef {
        auto mover = std::make_shared<MovieClip>();
        mover->addEventListener(Event::ADDED, Function::make([raw = mover.get()] {
                                    auto* parent = raw->parent();
                                    if (parent && parent->numChildren() > 1)
                                        parent->setChildIndex(parent->getChildAt(0),
                                                              parent->numChildren() - 1);
                                }));
        return mover;
    });
    ASSERT_TRUE(SymbolLibrary::current()
                    .loadText(R"({"symbols": {"m": {"kind": "clip", "frames": 2, "children": [
                        {"name": "p0", "frames": [1, 2]}, {"name": "p1", "frames": [2, 2]},
                        {"name": "p2", "symbol": "mover", "frames": [2, 2]}, {"name": "p3", "frames": [2, 2]},
                        {"name": "p4", "frames": [1, 2]}]}}})",
                              "mover")
                    .ok);
    auto clip = std::make_shared<MovieClip>("m");
    clip->gotoAndStop(2);
    // p1 enters below p4: p0 p1 p4; p2 enters below p4 and lifts p0: p1 p2 p4 p0; p3 enters below
    // the first later child, p4: p1 p2 p3 p4 p0.
    EXPECT_EQ(orderOf(*clip), (std::vector<int>{1, 2, 3, 4, 0}));
}

// Children that leave in one frame change, whether anything listens to their leaving or not, are
// seen by every listener as leaving one by one in placement order: those before are gone (their
// names null), those after still there; code run by a listener changes the list as it would.
TEST_F(MovieClipTest, ChildrenLeavingTogetherAreSeenLeavingOneByOne) {
    std::string children;
    for (int p = 0; p < 12; ++p)
        children += std::string(p ? "," : "") + R"({"name": "p)" + std::to_string(p) +
                    R"(", "symbol": "door", "frames": [1, 1]})";
    ASSERT_TRUE(SymbolLibrary::current()
                    .loadText(R"({"symbols": {"many": {"kind": "clip", "frames": 2, "children": [)" +
                                  children + "]}}}",
                              "many")
                    .ok);
    auto stage = std::make_shared<Stage>();
    auto clip = std::make_shared<MovieClip>("many");
    stage->addChild(clip);
    auto named = [](const char* name) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        return s;
    };
    clip->addChildAt(named("code1"), 6);
    std::vector<std::string> seen;
    auto look = [&](const std::string& who) {
        std::string at = who + ":";
        for (const auto& c : clip->children()) at += " " + c->name();
        int named = 0;
        for (int p = 0; p < 12; ++p) named += clip->get("p" + std::to_string(p)).isObject();
        seen.push_back(at + " (" + std::to_string(named) + " named)");
    };
    auto listener = [&](std::function<void()> body) {
        return Function::make([body](Args) {
            body();
            return Value();
        });
    };
    std::vector<DisplayObjectRef> timelineChildren;
    for (int p = 0; p < 12; ++p) timelineChildren.push_back(clip->getChildByName("p" + std::to_string(p)));
    // On a child itself; on an object inside a child; one that changes the list while it runs.
    timelineChildren[3]->addEventListener(Event::REMOVED, listener([&] { look("p3 removed"); }));
    auto inner = named("inner");
    static_cast<DisplayObjectContainer&>(*timelineChildren[7]).addChild(inner);
    inner->addEventListener(Event::REMOVED_FROM_STAGE, listener([&] { look("inside p7 off the stage"); }));
    timelineChildren[9]->addEventListener(Event::REMOVED, listener([&] {
                                              look("p9 removed");
                                              clip->removeChild(timelineChildren[10]);
                                              clip->addChild(named("code2"));
                                          }));

    clip->gotoAndStop(2);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "p3 removed: p3 p4 p5 code1 p6 p7 p8 p9 p10 p11 (8 named)",
                        "inside p7 off the stage: code1 p7 p8 p9 p10 p11 (4 named)",
                        "p9 removed: code1 p9 p10 p11 (2 named)",
                    }));
    std::string left;
    for (const auto& c : clip->children()) left += c->name() + " ";
    EXPECT_EQ(left, "code1 code2 ");
    for (const auto& c : timelineChildren) {
        EXPECT_EQ(c->parent(), nullptr) << c->name();
        EXPECT_EQ(c->stage(), nullptr) << c->name();
    }
    EXPECT_EQ(inner->stage(), nullptr);

    // Back on their frame, all twelve come back at their depth around the code's children.
    clip->gotoAndStop(1);
    left.clear();
    for (const auto& c : clip->children()) left += c->name() + " ";
    EXPECT_EQ(left, "p0 p1 p2 p3 p4 p5 p6 p7 p8 p9 p10 p11 code1 code2 ");
}
