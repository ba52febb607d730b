/*
 * Checks DisplayObject geometry and properties. It covers how rotation is kept in range, the fast
 * numeric property accessors, and how width and height follow bounds and scale. It checks that
 * color transforms and filters are copied, not shared. Point hit tests and coordinate conversion
 * are checked through nested 2D transforms and a perspective 3D turn. box makes a Shape filled
 * with a rectangle given in its own coordinates.
 */
#include <gtest/gtest.h>

#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Transform.h"
#include "platform/filters/BlurFilter.h"
#include "platform/filters/GlowFilter.h"
#include "platform/geom/Perspective.h"

using namespace platform;

namespace {
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    return s;
}
}  // namespace

// The range is -180 exclusive to 180 inclusive: 180 stays, -180 becomes 180, 190 wraps to -170 and
// 725 loses 720 to give 5. rotationY follows the same rule.
TEST(DisplayObjectTest, RotationIsKeptInHalfOpenRange) {
    auto s = std::make_shared<Shape>();
    const std::pair<double, double> cases[] = {{0, 0},   {180, 180}, {-180, 180}, {190, -170}, {-190, 170},
                                               {360, 0}, {540, 180}, {725, 5},    {-45, -45}};
    for (auto [in, out] : cases) {
        s->setRotation(in);
        EXPECT_DOUBLE_EQ(s->rotation(), out) << in;
        s->setRotationY(in);
        EXPECT_DOUBLE_EQ(s->rotationY(), out) << in;
    }
}

// Each listed name must have both a number getter and a setter, and a value written through the
// accessor must read back through it and through the generic get.
TEST(DisplayObjectTest, NumericPropertiesHaveFastAccessors) {
    auto s = std::make_shared<Sprite>();
    for (const char* name : {"x", "y", "alpha", "scaleX", "scaleY", "rotation", "rotationX", "rotationY"}) {
        const PropertyAccessor* p = s->properties().find(name);
        ASSERT_TRUE(p && p->getNumber && p->setNumber) << name;
        p->setNumber(*s, 0.25);
        EXPECT_DOUBLE_EQ(p->getNumber(*s), 0.25) << name;
        EXPECT_DOUBLE_EQ(s->get(name).toNumber(), 0.25) << name;
    }
    // Alpha is stored as written: 0.01 + 50 steps of 0.02 reaches 1.01.
    s->setAlpha(0.01);
    for (int i = 0; i < 50; ++i) s->setAlpha(s->alpha() + 0.02);
    EXPECT_NEAR(s->alpha(), 1.01, 1e-12);
}

TEST(DisplayObjectTest, WidthAndHeightFollowBoundsAndScale) {
    auto parent = std::make_shared<Sprite>();
    // Bounds are 40 by 20 from -10,-5; scaleX 2 doubles the width to 80 and leaves the height at
    // 20.
    auto child = box(-10, -5, 40, 20);
    parent->addChild(child);
    child->setScaleX(2);
    EXPECT_DOUBLE_EQ(child->width(), 80);
    EXPECT_DOUBLE_EQ(child->height(), 20);
    // Setting width through the generic set changes the scale: 20 / 40 = 0.5.
    child->set("width", 20);
    EXPECT_DOUBLE_EQ(child->scaleX(), 0.5);
    // Turned 90 degrees, the scaled 20 by 20 box swaps axes, so both sides still measure 20.
    child->setRotation(90);
    EXPECT_NEAR(child->width(), 20, 1e-9);
    EXPECT_NEAR(child->height(), 20, 1e-9);
    // The parent's width is taken from the turned child's bounds.
    EXPECT_NEAR(parent->width(), 20, 1e-9);

    auto text = std::make_shared<TextField>();
    text->setText("abcd\nab");
    text->setFontSize(10);
    // Laid out in the sans face at 10 units: the longest line's width, two lines' height.
    EXPECT_NEAR(text->textWidth(), 24.3, 0.1);
    EXPECT_NEAR(text->textHeight(), 23.3, 0.1);
    text->setWidth(48);  // resizes the box, not the scale
    EXPECT_DOUBLE_EQ(text->scaleX(), 1);
    EXPECT_DOUBLE_EQ(text->width(), 48);
}

TEST(DisplayObjectTest, ColorTransformIsCopiedOnReadAndAppliedOnAssign) {
    auto s = std::make_shared<Sprite>();
    // The transform hands out a copy of the color transform; changing it leaves the sprite as it
    // was until the copy is assigned back.
    ColorTransformRef ct = s->transform()->colorTransform();
    ct->setColor(0x336699);
    EXPECT_TRUE(s->colorTransform().isIdentity());  // a copy
    auto transform = s->get("transform").as<Transform>();
    ASSERT_TRUE(transform);
    // Assigning through the generic set applies it: setColor gave a red offset of 0x33 and zeroed
    // the multipliers.
    transform->set("colorTransform", Value(ct));
    EXPECT_EQ(s->colorTransform().redOffset, 0x33);
    EXPECT_EQ(s->colorTransform().blueMultiplier, 0);
    // The assignment copied too, so later edits to ct do not reach the sprite.
    ct->setRedOffset(1);
    EXPECT_EQ(s->colorTransform().redOffset, 0x33);

    ColorTransform identity;
    // Concatenating onto an identity transform gives the same values.
    identity.concat(*ct);
    EXPECT_EQ(identity.values(), ct->values());
    // color reads back the offsets: red is now 0x01 after setRedOffset(1), while green and blue
    // are unchanged.
    EXPECT_EQ(ct->color(), 0x016699u);
}

TEST(DisplayObjectTest, FiltersAreCopiedBothWays) {
    auto s = std::make_shared<Sprite>();
    auto blur = std::make_shared<BlurFilter>(2, 3, 1);
    // setFilters copies the filters, so changing blurX to 50 after this call is not seen.
    // filters() returns copies as well, so editing one leaves the sprite's filter at its blurY of
    // 3.
    s->setFilters(Array::of({Value(blur), Value(std::make_shared<GlowFilter>())}));
    blur->blurX = 50;
    ArrayRef read = s->filters();
    ASSERT_EQ(read->length(), 2u);
    auto copy = read->at(0).as<BlurFilter>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->blurX, 2);
    copy->set("blurY", 9);
    EXPECT_EQ(s->filters()->at(0).as<BlurFilter>()->blurY, 3);
    EXPECT_TRUE(read->at(1).as<GlowFilter>());
}

struct HitCase {
    double x, y;
    bool hit;
};

TEST(DisplayObjectTest, HitTestPointThroughNestedScaleAndRotation) {
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>();
    parent->setX(100);
    parent->setY(100);
    parent->setScaleX(2);
    parent->setScaleY(2);
    parent->setRotation(90);
    stage->addChild(parent);
    // The child's rectangle 0..20 by 0..10 sits at x 10..30 in the parent. Scale 2 makes it 20..60
    // by 0..20, the 90 degree turn gives x -20..0 and y 20..60, and the move by 100 gives the
    // stated area.
    auto child = box(0, 0, 20, 10);
    child->setX(10);
    parent->addChild(child);
    // The child covers stage x 80..100, y 120..160.
    const HitCase cases[] = {{90, 140, true},   {85, 158, true},  {81, 121, true}, {90, 119, false},
                             {101, 140, false}, {79, 140, false}, {90, 161, false}};
    for (auto c : cases) {
        // The parent's test reaches the child's shape, so both must give the same answer.
        EXPECT_EQ(child->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(parent->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
    }
    child->setVisible(false);  // visibility plays no part
    EXPECT_TRUE(parent->hitTestPoint(90, 140, true));
}

TEST(DisplayObjectTest, HitTestPointThroughA3DRotationInPerspective) {
    auto stage = std::make_shared<Stage>();
    auto wall = std::make_shared<Sprite>();
    wall->graphics().drawRect(0, 0, 100, 100);
    wall->setX(Perspective::kCentreX);
    wall->setY(Perspective::kCentreY);
    wall->setRotationY(60);
    stage->addChild(wall);
    // The right edge comes towards the viewer: it lands at x 456.35 (not 450 as without
    // perspective), and the near edge is 1.124 x taller there.
    const HitCase cases[] = {{410, 250, true},  {455, 250, true},  {458, 250, false}, {455, 350, true},
                             {455, 355, false}, {399, 250, false}, {420, 235, false}};
    // The points lie just inside or just outside each projected edge; at x 455, y 350 is inside
    // but 355 is not.
    for (auto c : cases) EXPECT_EQ(wall->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;

    // A 2D child inside the turned plane turns with it.
    auto inner = box(0, 0, 10, 10);
    inner->setX(90);
    wall->addChild(inner);
    // With the wall's own drawing cleared, only the inner box at local x 90..100, near the turned
    // edge, can be hit.
    wall->graphics().clear();
    EXPECT_TRUE(wall->hitTestPoint(455, 245, true));
    EXPECT_FALSE(wall->hitTestPoint(420, 245, true));
    // Bounding-box test: the projected box.
    EXPECT_TRUE(wall->hitTestPoint(455, 250, false));
    EXPECT_FALSE(wall->hitTestPoint(440, 250, false));
}

TEST(DisplayObjectTest, LocalToGlobalAndMouse) {
    auto stage = std::make_shared<Stage>();
    auto s = std::make_shared<Sprite>();
    s->setX(50);
    s->setY(20);
    s->setScaleX(2);
    stage->addChild(s);
    // Local 10,10 scaled by 2 in x and moved by 50,20 gives 70,30; globalToLocal inverts that.
    auto p = s->localToGlobal(Point(10, 10));
    EXPECT_DOUBLE_EQ(p->x(), 70);
    EXPECT_DOUBLE_EQ(p->y(), 30);
    auto q = s->globalToLocal(Point(70, 30));
    EXPECT_DOUBLE_EQ(q->x(), 10);
    EXPECT_DOUBLE_EQ(q->y(), 10);
    // The pointer at stage 150,40 maps to local (150 - 50) / 2 = 50 and 40 - 20 = 20; the stage's
    // own mouseX is the raw pointer x.
    Stage::setPointer(150, 40);
    EXPECT_DOUBLE_EQ(s->mouseX(), 50);
    EXPECT_DOUBLE_EQ(s->mouseY(), 20);
    EXPECT_DOUBLE_EQ(stage->get("mouseX").toNumber(), 150);
}
