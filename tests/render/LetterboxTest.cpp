/*
 * Checks Letterbox::fit, which scales an 800 x 480 stage uniformly into a window and centres it
 * with bars, and windowToStage, which maps a window point back to stage coordinates. windowToStage
 * returns false for a point on a bar or for an empty viewport.
 */
#include <gtest/gtest.h>

#include "platform/render/Letterbox.h"

using namespace platform;

struct FitCase {
    double windowWidth, windowHeight;
    Viewport expected;
};

TEST(LetterboxTest, FitsTheStageCentredAndKeepsItsAspectRatio) {
    // The expected values use the smaller of the two ratios as the scale. For 400 x 600 that is
    // min(400/800, 600/480) = 0.5, which gives 400 x 240 and (600 - 240) / 2 = 180 above.
    const FitCase cases[] = {
        {800, 480, {0, 0, 800, 480, 1}},      // exact
        {1600, 960, {0, 0, 1600, 960, 2}},    // double
        {1000, 480, {100, 0, 800, 480, 1}},   // bars left and right
        {800, 800, {0, 160, 800, 480, 1}},    // bars above and below
        {400, 600, {0, 180, 400, 240, 0.5}},  // narrow portrait window
    };
    for (const auto& c : cases) {
        Viewport v = Letterbox::fit(c.windowWidth, c.windowHeight, 800, 480);
        // All five cases share the same assertions, so the trace names the window size of any
        // failing one.
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight);
        EXPECT_DOUBLE_EQ(v.x, c.expected.x);
        EXPECT_DOUBLE_EQ(v.y, c.expected.y);
        EXPECT_DOUBLE_EQ(v.width, c.expected.width);
        EXPECT_DOUBLE_EQ(v.height, c.expected.height);
        EXPECT_DOUBLE_EQ(v.scale, c.expected.scale);
    }
}

TEST(LetterboxTest, EmptyWindowGivesAnEmptyViewport) {
    Viewport v = Letterbox::fit(0, 300, 800, 480);
    EXPECT_EQ(v.width, 0);
    double sx = 1, sy = 1;
    EXPECT_FALSE(Letterbox::windowToStage({0, 0, 0, 0, 0}, 800, 480, 10, 10, sx, sy));
}

TEST(LetterboxTest, MapsWindowPointsToStagePoints) {
    Viewport v = Letterbox::fit(1000, 480, 800, 480);  // bars of 100 px left and right
    double sx = 0, sy = 0;
    // Window x 500, minus the 100 px bar at scale 1, gives stage x 400.
    EXPECT_TRUE(Letterbox::windowToStage(v, 800, 480, 500, 240, sx, sy));
    EXPECT_DOUBLE_EQ(sx, 400);
    EXPECT_DOUBLE_EQ(sy, 240);
    // On a bar: outside, clamped to the stage edge.
    EXPECT_FALSE(Letterbox::windowToStage(v, 800, 480, 50, 100, sx, sy));
    EXPECT_DOUBLE_EQ(sx, 0);
    EXPECT_DOUBLE_EQ(sy, 100);
    EXPECT_FALSE(Letterbox::windowToStage(v, 800, 480, 990, 100, sx, sy));
    EXPECT_DOUBLE_EQ(sx, 800);

    // 1600/800 = 2 is smaller than 1000/480, so the height is 960 and the bars are (1000 - 960) /
    // 2 = 20. Window (800, 20) maps to stage (400, 0).
    Viewport big = Letterbox::fit(1600, 1000, 800, 480);  // scale 2, bars of 20 px above and below
    EXPECT_TRUE(Letterbox::windowToStage(big, 800, 480, 800, 20, sx, sy));
    EXPECT_DOUBLE_EQ(sx, 400);
    EXPECT_DOUBLE_EQ(sy, 0);
}
