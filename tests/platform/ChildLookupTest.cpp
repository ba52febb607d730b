/*
 * Checks named-child lookup on display containers. child<T> and childPath<T> return the object, or
 * null when a step is missing, cannot hold children, or ends in an object of another class.
 * requireChild gives the same results but also traces a failure, and does so only the first time
 * that failure is seen.
 */
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

// world > band > binnen (a clip), world > lamp1 (a shape)
struct Tree {
    // band is a plain Sprite, so the path band.binnen passes through a container of a different
    // class than the clip it ends at.
    Tree() {
        world->setName("world");
        band->setName("band");
        binnen->setName("binnen");
        lamp->setName("lamp1");
        band->addChild(binnen);
        world->addChild(band);
        world->addChild(lamp);
    }
    std::shared_ptr<MovieClip> world = std::make_shared<MovieClip>();
    std::shared_ptr<Sprite> band = std::make_shared<Sprite>();
    std::shared_ptr<MovieClip> binnen = std::make_shared<MovieClip>();
    std::shared_ptr<Shape> lamp = std::make_shared<Shape>();
};

TEST(ChildLookupTest, TypedChildAndPathGiveNullWhenAbsentOrOfAnotherClass) {
    Tree t;
    EXPECT_EQ(t.world->child<Shape>("lamp1"), t.lamp);
    // Without a type argument the child is returned whatever its class.
    EXPECT_EQ(t.world->child("lamp1"), t.lamp);
    // A Shape asked for as a MovieClip gives null instead of a bad cast.
    EXPECT_EQ(t.world->child<MovieClip>("lamp1"), nullptr);
    EXPECT_EQ(t.world->child<Shape>("lamp2"), nullptr);
    EXPECT_EQ(t.world->childPath<MovieClip>("band.binnen"), t.binnen);
    // A path of a single step behaves like child<T>.
    EXPECT_EQ(t.world->childPath<Sprite>("band"), t.band);
    // Each step must exist and hold children.
    EXPECT_EQ(t.world->childPath("band.buiten"), nullptr);
    EXPECT_EQ(t.world->childPath("lamp1.binnen"), nullptr);
    EXPECT_EQ(t.world->childPath("band.binnen.deeper"), nullptr);
    // The path resolves, but its end is not a TextField, so the result is null.
    EXPECT_EQ(t.world->childPath<TextField>("band.binnen"), nullptr);
    // An empty path names nothing and gives null, not the container itself.
    EXPECT_EQ(t.world->childPath(""), nullptr);
}

TEST(ChildLookupTest, RequiredChildTracesOnceNamingThePathAndTheParent) {
    Tree t;
    TraceCapture trace;
    // A lookup that succeeds traces nothing.
    EXPECT_EQ(t.world->requireChild<MovieClip>("band.binnen"), t.binnen);
    EXPECT_TRUE(trace.lines().empty());
    // Three rounds of the same two failures may leave only two trace lines, so each failing lookup
    // is traced only the first time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.world->requireChild<MovieClip>("band.wijzer1"), nullptr);
        EXPECT_EQ(t.world->requireChild<MovieClip>("lamp1"), nullptr);
    }
    // A missing child and a child of the wrong class get different messages; both quote the path
    // and name the parent's class and name.
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{
                  "missing child \"band.wijzer1\" of MovieClip \"world\"",
                  "child \"lamp1\" of MovieClip \"world\" is not of the class the code needs"}));
}

}  // namespace
