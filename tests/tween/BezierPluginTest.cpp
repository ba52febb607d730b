/*
 * Checks how the bezier plugin moves a sprite's x and y along curves built from point lists. The
 * points are given either directly or under the values key of a settings object. Most tests build
 * a tween with handRendered and drive it with render at chosen ratios. The last test uses
 * Tween::to and run, so two tweens of the same sprite run together. The helpers build point
 * objects from coordinate pairs and sample a rendered path for a point it should cross.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/geom/Point.h"
#include "tween/BezierPlugin.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::Array;
using platform::ArrayRef;
using platform::Value;
using BezierPluginTest = TweenTest;

namespace {

// Each pair becomes one object with x and y keys, pushed in order.
ArrayRef points(std::initializer_list<std::pair<double, double>> xy) {
    auto a = std::make_shared<Array>();
    for (auto [x, y] : xy) a->push(Value(makeVars({{"x", x}, {"y", y}})));
    return a;
}

std::shared_ptr<Sprite> at(double x, double y) {
    auto s = std::make_shared<Sprite>();
    s->setX(x);
    s->setY(y);
    return s;
}

// Renders the tween at many ratios and tells whether the target passed within `tolerance` of (x, y).
bool passesThrough(const TweenPlusRef& t, const Sprite& s, double x, double y, double tolerance = 0.5) {
    // Samples 2001 evenly spaced ratios from 0 to 1 inclusive, with step 1/2000, and returns at
    // the first one within tolerance. The tween is left rendered at that ratio, so callers render
    // again before they check positions.
    for (int i = 0; i <= 2000; ++i) {
        t->render(i / 2000.0);
        if (std::hypot(s.x() - x, s.y() - y) < tolerance) return true;
    }
    return false;
}

}  // namespace

TEST_F(BezierPluginTest, BezierThroughPointsStartsAtTheTarget) {
    auto s = at(0, 0);
    auto t = handRendered(s, {{"bezier", points({{100, 0}, {200, 100}, {300, 0}})}});
    for (auto [x, y] : {std::pair{100.0, 0.0}, {200.0, 100.0}}) EXPECT_TRUE(passesThrough(t, *s, x, y)) << x;
    t->render(1);
    EXPECT_NEAR(s->x(), 300, 1e-9);
    EXPECT_NEAR(s->y(), 0, 1e-9);
    t->render(0.0001);
    EXPECT_NEAR(s->x(), 0, 0.5);  // the start values are prepended

    auto already = at(100, 0);
    auto u = handRendered(already, {{"bezier", points({{100, 0}, {200, 100}, {300, 0}})}});
    u->render(0.5);
    // The tween's first property record holds the plugin, and its segment count shows how many
    // points were used. Three points make two segments, so the start point was not added, because
    // the sprite already sits on the first point.
    auto* plugin = dynamic_cast<BezierPlugin*>(u->_firstPT->plugin);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->_segCount, 2);  // no start point prepended
}

TEST_F(BezierPluginTest, BezierCubicRunsAlongOneSegment) {
    auto s = at(-500, -500);
    auto settings = makeVars({{"type", "cubic"}, {"timeResolution", 0}});
    settings->set("values", points({{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
    auto t = handRendered(s, {{"bezier", settings}});
    for (double r : {0.1, 0.25, 0.5, 0.9, 1.0}) {
        t->render(r);
        // Standard cubic Bernstein form with control points (0,0), (0,100), (100,100) and (100,0),
        // where the terms of the zero coordinates drop out. The sprite's start at -500 plays no
        // part, because the cubic begins at the first given point.
        const double u = 1 - r;
        EXPECT_NEAR(s->x(), 3 * u * r * r * 100 + r * r * r * 100, 1e-9) << r;
        EXPECT_NEAR(s->y(), 3 * u * u * r * 100 + 3 * u * r * r * 100, 1e-9) << r;
    }
}

TEST_F(BezierPluginTest, BezierThroughKeyAlwaysThrough) {
    auto s = at(0, 0);
    auto settings = makeVars({{"type", "cubic"}});
    settings->set("values", points({{100, 100}, {200, 0}}));
    auto t = handRendered(s, {{"bezierThrough", settings}});
    EXPECT_TRUE(passesThrough(t, *s, 100, 100));
    auto u = handRendered(at(0, 0), {{"bezierThrough", points({{50, 50}, {0, 100}})}});
    u->render(1);
    EXPECT_NEAR(std::static_pointer_cast<Sprite>(u->target)->y(), 100, 1e-9);
}

TEST_F(BezierPluginTest, BezierSpeedWithAndWithoutLengthTable) {
    // A short straight segment followed by a long one: without the table each segment takes half
    // the time; with it the speed is about constant.
    for (int resolution : {0, 6}) {
        auto s = at(0, 0);
        auto settings = makeVars({{"type", "quadratic"}, {"timeResolution", resolution}});
        // Quadratic runs go anchor, control, anchor, so these five points make two straight
        // segments: 0 to 10 and 10 to 100. The second segment is nine times as long as the first.
        settings->set("values", points({{0, 0}, {5, 0}, {10, 0}, {55, 0}, {100, 0}}));
        auto t = handRendered(s, {{"bezier", settings}});
        t->render(0.5);
        if (resolution == 0)
            EXPECT_NEAR(s->x(), 10, 1e-9);
        else
            EXPECT_NEAR(s->x(), 50, 1e-6);
        t->render(0.25);  // stepping back through the cached segment and sub-step
        EXPECT_NEAR(s->x(), resolution == 0 ? 5 : 25, 1e-6);
        // Without the table, ratio 0.95 is local progress 0.9 in the second segment: 0.01*10 +
        // 2*0.1*0.9*55 + 0.81*100 = 91. With the table, the position is about 100 times the ratio.
        t->render(0.95);
        EXPECT_NEAR(s->x(), resolution == 0 ? 91 : 95, 1e-6);
    }
}

TEST_F(BezierPluginTest, BezierAutoRotate) {
    struct Case {
        VarsEntry autoRotate;
        std::pair<double, double> end;
        double rotation;
    };
    // The last case expects pi/2, so with that array the rotation comes out in radians; the other
    // cases give degrees. A path along +y reads 90, and autoRotate 90 adds 90 to the 0 of a path
    // along +x.
    const double pi = std::acos(-1.0);
    const Case cases[] = {
        {{"autoRotate", true}, {100, 0}, 0},
        {{"autoRotate", true}, {0, 100}, 90},
        {{"autoRotate", 90}, {100, 0}, 90},
        {{"autoRotate", tween::params({"x", "y", "rotation", 0, true})}, {0, 100}, pi / 2},
    };
    for (const Case& c : cases) {
        auto s = at(0, 0);
        s->set("rotation", 0);
        auto settings = makeVars({c.autoRotate});
        // The values are the midpoint and the end of a straight path from the origin, so the
        // heading is the same at every ratio.
        settings->set("values", points({{c.end.first / 2, c.end.second / 2}, c.end}));
        auto t = handRendered(s, {{"bezier", settings}});
        t->render(0.5);
        EXPECT_NEAR(s->get("rotation").toNumber(), c.rotation, 1e-9) << c.autoRotate.key;
    }
    // orientToBezier stands in for a missing autoRotate.
    auto s = at(0, 0);
    s->set("rotation", 0);
    // This path heads along -y, so the expected heading is -90 degrees.
    auto t = handRendered(s, {{"bezier", points({{0, -50}, {0, -100}})}, {"orientToBezier", true}});
    t->render(0.3);
    EXPECT_NEAR(s->get("rotation").toNumber(), -90, 1e-9);
}

TEST_F(BezierPluginTest, BezierRoundPropsAndOvershoot) {
    auto s = at(0, 0);
    auto t = handRendered(s, {{"bezier", points({{33, 7}, {101, 0}})}, {"roundProps", "bezier"}});
    for (double r : {0.13, 0.5, 0.77}) {
        t->render(r);
        // roundProps naming the bezier key rounds both coordinates, so each one equals its own
        // rounded value.
        EXPECT_EQ(s->x(), std::round(s->x())) << r;
        EXPECT_EQ(s->y(), std::round(s->y())) << r;
    }
    // Past the end the last segment's curve continues (the plugin gets the eased value itself).
    auto u = handRendered(at(0, 0), {{"bezier", points({{50, 0}, {100, 0}})}});
    u->render(0.5);
    // write skips render and hands the eased value straight to the plugin's record, so a value
    // above 1 reaches the curve.
    u->_firstPT->write(1.1);
    EXPECT_GT(std::static_pointer_cast<Sprite>(u->target)->x(), 100);
}

TEST_F(BezierPluginTest, BezierInvalidDataTracesAndLeavesTheTarget) {
    platform::TraceCapture trace;
    auto s = at(3, 4);
    auto settings = makeVars({{"type", "cubic"}});
    settings->set("values", points({{1, 1}, {2, 2}}));
    // A cubic segment needs four points, so two points cannot form one. The plugin traces once,
    // and the sprite stays at (3, 4) through both renders.
    auto t = handRendered(s, {{"bezier", settings}});
    t->render(0.5);
    t->render(1);
    EXPECT_EQ(s->x(), 3);
    EXPECT_EQ(s->y(), 4);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"Tween: invalid Bezier data for \"bezier\"; ignored"});
}

TEST_F(BezierPluginTest, BezierPropertyTakenOverByAnotherTween) {
    TweenPlus::initClass();
    auto s = at(0, 0);
    Tween::to(s, 1, {{"bezier", points({{100, 100}, {200, 0}})}, {"ease", Linear::easeNone}});
    run(0.2);
    // This tween takes over the x part of the bezier tween. Killing it does not give x back, so
    // the later run moves only y.
    auto other = Tween::to(s, 1, {{"x", -10}});
    run(0.1);
    other->kill();
    const double x = s->x();
    const double y = s->y();
    run(0.2);
    EXPECT_EQ(s->x(), x);
    EXPECT_NE(s->y(), y);
}
