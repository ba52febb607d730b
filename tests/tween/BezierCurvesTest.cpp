/*
 * Tests BezierPlugin's curve building. It covers Segment as one cubic per property, conversions
 * between quadratic and cubic pieces, and curves drawn through points by bezierThrough, with
 * curviness, quadratic output and closing. It also covers how _parseBezierData reads given anchors
 * and controls, relative values, the error for too few points, and the arc-length tables of
 * _parseLengthData. The helpers build point arrays of Vars objects and give closed-form curves to
 * compare against.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/geom/Point.h"
#include "tween/BezierPlugin.h"
#include "tween/TweenError.h"
#include "tween/Vars.h"

using namespace tween;
using platform::Array;
using platform::ArrayRef;
using platform::Value;

namespace {

// Each pair becomes one point object with x and y properties; values1 builds points with x only.
ArrayRef points(std::initializer_list<std::pair<double, double>> xy) {
    auto a = std::make_shared<Array>();
    for (auto [x, y] : xy) a->push(Value(makeVars({{"x", x}, {"y", y}})));
    return a;
}

ArrayRef values1(std::initializer_list<double> xs) {
    auto a = std::make_shared<Array>();
    for (double x : xs) a->push(Value(makeVars({{"x", x}})));
    return a;
}

// The closed form of a cubic Bezier at t.
double cubic(double a, double b, double c, double d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// This is the closed form of a quadratic Bezier: (1−t)²a + 2(1−t)t·b + t²c.
double quadratic(double a, double b, double c, double t) {
    const double u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

}  // namespace

TEST(BezierCurvesTest, SegmentValueIsTheCubicClosedForm) {
    const Segment s(2, 9, -4, 7);
    // t = 1.3 checks that valueAt keeps following the polynomial outside [0, 1] and doesn't clamp.
    for (double t : {0.0, 0.2, 0.5, 0.77, 1.0, 1.3})
        EXPECT_NEAR(s.valueAt(t), cubic(2, 9, -4, 7, t), 1e-12) << t;
}

TEST(BezierCurvesTest, QuadraticPiecesFollowTheCubic) {
    // quadraticToCubic keeps the quadratic curve exactly.
    const Segment c = BezierPlugin::quadraticToCubic(0, 10, 4);
    for (double t : {0.0, 0.3, 0.5, 1.0}) EXPECT_NEAR(c.valueAt(t), quadratic(0, 10, 4, t), 1e-12);
    // cubicToQuadratic: four joined pieces from the cubic's start to its end, close to it.
    auto q = BezierPlugin::cubicToQuadratic(0, 30, 70, 100);
    EXPECT_EQ(q[0].a, 0);
    EXPECT_EQ(q[3].c, 100);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i].c, q[i + 1].a);
    for (int i = 0; i < 4; ++i)
        for (double t : {0.0, 0.5, 1.0})
            EXPECT_NEAR(quadratic(q[i].a, q[i].b, q[i].c, t), cubic(0, 30, 70, 100, (i + t) / 4), 0.5);
}

TEST(BezierCurvesTest, ThroughThreePointsPassesThroughEachWithTheEndRules) {
    auto paths = BezierPlugin::bezierThrough(points({{0, 0}, {100, 100}, {200, 0}}), 1);
    for (const char* p : {"x", "y"}) {
        const auto& s = paths.at(p).segments;
        ASSERT_EQ(s.size(), 2u) << p;
        // Through every point.
        EXPECT_DOUBLE_EQ(s[0].valueAt(0), 0);
        EXPECT_DOUBLE_EQ(s[0].valueAt(1), p[0] == 'x' ? 100 : 100);
        EXPECT_DOUBLE_EQ(s[1].valueAt(0), p[0] == 'x' ? 100 : 100);
        EXPECT_DOUBLE_EQ(s[1].valueAt(1), p[0] == 'x' ? 200 : 0);
        // First control 0.6 of the way to the second; last second control 0.4 of the way to the end.
        EXPECT_NEAR(s[0].b, s[0].a + (s[0].c - s[0].a) * 0.6, 1e-9);
        EXPECT_NEAR(s[1].c, s[1].b + (s[1].d - s[1].b) * 0.4, 1e-9);
    }
    // The tangent at (100, 100) is horizontal by symmetry.
    EXPECT_NEAR(paths.at("y").segments[0].c, 100, 1e-9);
    EXPECT_NEAR(paths.at("y").segments[1].b, 100, 1e-9);
}

TEST(BezierCurvesTest, CurvinessZeroGivesStraightLines) {
    for (bool basic : {false, true}) {
        auto paths =
            BezierPlugin::bezierThrough(points({{0, 0}, {100, 50}, {300, 50}, {300, 250}}), 0, false, basic);
        const auto& xs = paths.at("x").segments;
        const auto& ys = paths.at("y").segments;
        ASSERT_EQ(xs.size(), 3u);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Controls lie on the chord of the segment: (b - a) and (c - a) parallel to (d - a).
            const double dx = xs[i].d - xs[i].a, dy = ys[i].d - ys[i].a;
            // A 2-D cross product of 0 means the control vector is parallel to the chord.
            EXPECT_NEAR((xs[i].b - xs[i].a) * dy - (ys[i].b - ys[i].a) * dx, 0, 1e-9) << i;
            EXPECT_NEAR((xs[i].c - xs[i].a) * dy - (ys[i].c - ys[i].a) * dx, 0, 1e-9) << i;
        }
    }
}

TEST(BezierCurvesTest, ThroughPointsOfMorePropertiesAndPointsPassesEveryPoint) {
    auto a = std::make_shared<Array>();
    const double xyz[5][3] = {{0, 0, 0}, {40, 80, 5}, {120, 60, -30}, {150, -20, 10}, {260, 10, 0}};
    for (auto& p : xyz) a->push(Value(makeVars({{"x", p[0]}, {"y", p[1]}, {"z", p[2]}})));
    // With quad, each of the four cubic segments becomes four quadratics, 16 in all. Every fourth
    // one starts on a given point, and each group of four ends on the next point.
    for (bool quad : {false, true}) {
        auto paths = BezierPlugin::bezierThrough(a, 1.4, quad);
        for (int k = 0; k < 3; ++k) {
            const char* name = k == 0 ? "x" : k == 1 ? "y" : "z";
            const BezierPath& path = paths.at(name);
            if (!quad) {
                ASSERT_EQ(path.segments.size(), 4u);
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_NEAR(path.segments[i].valueAt(0), xyz[i][k], 1e-9);
                    EXPECT_NEAR(path.segments[i].valueAt(1), xyz[i + 1][k], 1e-9);
                }
            } else {
                ASSERT_EQ(path.quadratics.size(), 16u);
                for (std::size_t i = 0; i < 4; ++i) {
                    EXPECT_NEAR(path.quadratics[4 * i].a, xyz[i][k], 1e-9);
                    EXPECT_NEAR(path.quadratics[4 * i + 3].c, xyz[i + 1][k], 1e-9);
                }
            }
        }
    }
}

TEST(BezierCurvesTest, SeamlessClosingWithinFiveHundredths) {
    auto closed = BezierPlugin::bezierThrough(points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    const auto& xs = closed.at("x").segments;
    const auto& ys = closed.at("y").segments;
    ASSERT_EQ(xs.size(), 4u);
    // The end joins the start with a continuous direction: the last segment's second control and
    // the first segment's first control are in line through the joining point.
    const double inX = xs[3].d - xs[3].c, inY = ys[3].d - ys[3].c;
    const double outX = xs[0].b - xs[0].a, outY = ys[0].b - ys[0].a;
    // A cross product near 0 means the two directions are parallel, and a positive dot product
    // means they point the same way, so there is no cusp.
    EXPECT_NEAR(inX * outY - inY * outX, 0, 1e-6);
    EXPECT_GT(inX * outX + inY * outY, 0);

    // 0.05 apart still closes (no open-start rule); 0.06 apart in one property is open.
    for (double gap : {0.05, 0.06}) {
        auto path = BezierPlugin::bezierThrough(points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {gap, 0}}));
        const auto& px = path.at("x").segments;
        ASSERT_EQ(px.size(), 4u);
        // An open start is recognized by the end rule, with the first control at 0.6 of the way to
        // the second; a closed curve places it some other way.
        const bool openStart = std::abs(px[0].b - (px[0].a + (px[0].c - px[0].a) * 0.6)) < 1e-9;
        EXPECT_EQ(openStart, gap > 0.055) << gap;
    }

    auto closedQuad =
        BezierPlugin::bezierThrough(points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), 1, true);
    EXPECT_EQ(closedQuad.at("x").quadratics.size(), 16u);  // four pieces dropped at each end
}

TEST(BezierCurvesTest, RelativeValuesResolveAgainstThePrependedStart) {
    auto start = makeVars({{"x", 50}});
    auto a = values1({0});
    a->items()[0].asObject()->set("x", "+=30");
    a->push(Value(makeVars({{"x", 200}})));
    // The start's x of 50 is put before the points, so "+=30" resolves to 80, and bezierThrough
    // writes 80 back into the point.
    auto paths = BezierPlugin::bezierThrough(a, 1, false, false, "x,y,z", start);
    EXPECT_EQ(paths.at("x").segments[0].d, 80);
    EXPECT_EQ(a->at(0).asObject()->get("x").toNumber(), 80);  // written back into the point

    auto b = values1({0, 0, 0});
    b->items()[2].asObject()->set("x", "-=10");
    // Here "-=10" is resolved against the start's 50, giving 40, but the point keeps its string.
    auto given = BezierPlugin::_parseBezierData(b, "quadratic", start);
    EXPECT_EQ(given.at("x").segments[0].d, 40);
    EXPECT_TRUE(b->at(2).asObject()->get("x").isString());  // not written back
}

TEST(BezierCurvesTest, GivenAnchorsAndControls) {
    auto cubic4 = BezierPlugin::_parseBezierData(values1({0, 10, 20, 30}), "cubic");
    ASSERT_EQ(cubic4.at("x").segments.size(), 1u);
    const Segment& s = cubic4.at("x").segments[0];
    EXPECT_EQ(std::vector<double>({s.a, s.b, s.c, s.d}), std::vector<double>({0, 10, 20, 30}));
    // Cubic data is one anchor then three values per segment, so 4 values give 1 segment and 7
    // give 2.
    EXPECT_EQ(BezierPlugin::_parseBezierData(values1({0, 1, 2, 3, 4, 5, 6}), "cubic").at("x").segments.size(),
              2u);

    // soft after a start S: anchors S, the midpoint of P1 and P2, and P3; P1 and P2 are controls.
    auto soft = BezierPlugin::_parseBezierData(values1({10, 30, 60}), "soft", makeVars({{"x", 0}}));
    const auto& q = soft.at("x").segments;
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].a, 0);
    EXPECT_EQ(q[0].d, 20);
    EXPECT_EQ(q[1].a, 20);
    EXPECT_EQ(q[1].d, 60);
    EXPECT_NEAR(q[0].valueAt(0.5), quadratic(0, 10, 20, 0.5), 1e-12);
    EXPECT_NEAR(q[1].valueAt(0.5), quadratic(20, 30, 60, 0.5), 1e-12);
}

TEST(BezierCurvesTest, TooFewPointsAreInvalidBezierData) {
    struct Case {
        ArrayRef values;
        const char* type;
    };
    // Cubic with 3 values, quadratic with 2, soft with 1 and a null array each throw TweenError
    // with this message.
    for (const Case& c : {Case{values1({0, 1, 2}), "cubic"}, Case{values1({0, 1}), "quadratic"},
                          Case{values1({0}), "soft"}, Case{nullptr, "cubic"}}) {
        try {
            BezierPlugin::_parseBezierData(c.values, c.type);
            ADD_FAILURE() << c.type;
        } catch (const TweenError& e) {
            EXPECT_STREQ(e.what(), "invalid Bezier data");
        }
    }
}

TEST(BezierCurvesTest, LengthTableOfAStraightSegment) {
    BezierPaths paths;
    // Controls spaced evenly from 0 to 60 make the segment linear in t, so 6 steps each add 10,
    // and the per-segment table runs 10, 20, … 60.
    paths.at("x").segments.push_back(Segment(0, 20, 40, 60));
    const BezierLengths l = BezierPlugin::_parseLengthData(paths, 6);
    EXPECT_NEAR(l.length, 60, 1e-9);
    ASSERT_EQ(l.lengths.size(), 1u);
    EXPECT_NEAR(l.lengths[0], 60, 1e-9);
    ASSERT_EQ(l.segments.size(), 1u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(l.segments[0][i], 10.0 * (i + 1), 1e-9);
}

TEST(BezierCurvesTest, LengthTableSumsPropertiesAndSegments) {
    // A 3-4-5 diagonal per sub-step over two segments.
    BezierPaths paths;
    // Each segment moves 30 in x and 40 in y linearly, so its length is 50. lengths holds running
    // totals over segments (50, 100). Each segment's table restarts at its own start, so with 4
    // steps of 12.5 the second entry of segment 1 is 25.
    paths.at("x").segments = {Segment(0, 10, 20, 30), Segment(30, 40, 50, 60)};
    paths.at("y").segments = {Segment(0, 40.0 / 3, 80.0 / 3, 40),
                              Segment(40, 40 + 40.0 / 3, 40 + 80.0 / 3, 80)};
    const BezierLengths l = BezierPlugin::_parseLengthData(paths, 4);
    EXPECT_NEAR(l.length, 100, 1e-9);
    EXPECT_NEAR(l.lengths[0], 50, 1e-9);
    EXPECT_NEAR(l.lengths[1], 100, 1e-9);
    EXPECT_NEAR(l.segments[1][1], 25, 1e-9);
}
