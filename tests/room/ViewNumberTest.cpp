#include <gtest/gtest.h>

#include "room/ItemName.h"
#include "room/ViewNumber.h"

namespace {

using room::view::closeUpBase;
using room::view::moveTarget;

TEST(ViewNumberTest, CloseUpsLieOnTheWallBelowTheirBase) {
    struct Case {
        int view, base;
    } cases[] = {{11, 10}, {19, 10}, {24, 20}, {31, 30}, {43, 40}, {53, 50}, {66, 60}, {71, 70}, {79, 70}};
    for (const auto& c : cases) EXPECT_EQ(closeUpBase(c.view), c.base) << c.view;
}

TEST(ViewNumberTest, MoveTargetsFollowTheRulesInOrder) {
    struct Case {
        int pos, dir;
        bool keep;
        int current, target;
    } cases[] = {
        {5, 1, false, 4, 1},       // right of wall 4 is wall 1
        {0, 3, false, 1, 4},       // left of wall 1 is wall 4
        {-1, -1, false, 1, 3},     // pos -1 gives 3
        {23, 5, false, 24, 4},     // leaving close-up 24
        {12, -1, false, 31, 1},    // any request from close-up 31 goes to wall 1
        {102, 1, false, 101, 24},  // from scene 101 with a direction
        {7, 1, false, 101, 3},     // the ceiling rule comes first
        {3, 1, false, 105, 104},   // a direction from a scene steps back
        {3, -1, false, 105, 3},    // from a scene without a direction: as asked
        {43, -1, true, 53, 43},    // kept moves between close-ups
        {2, 2, false, 6, 2},       // ceiling 6: the wall one stands at
        {0, 2, false, 6, 4},      {3, 2, false, 6, 3},
        {1, 2, false, 6, 1},      {11, -1, false, 1, 11},  // a world's request from a wall
        {104, -1, false, 2, 104},                          // into a scene
    };
    for (const auto& c : cases)
        EXPECT_EQ(moveTarget(c.pos, c.dir, c.keep, c.current), c.target)
            << "pos " << c.pos << " dir " << c.dir << " from " << c.current;
}

TEST(ViewNumberTest, OnlyCanonicalNumbersNameItems) {
    EXPECT_EQ(room::itemNumberOf("d7"), 7);
    EXPECT_EQ(room::itemNumberOf("d0"), 0);
    EXPECT_EQ(room::itemNumberOf("d120"), 120);
    for (const char* name : {"d", "d07", "hand", "d1a", "xd1", "D1", "d-1", "d 1", "d99999999999"})
        EXPECT_FALSE(room::itemNumberOf(name).has_value()) << name;
}

}  // namespace
