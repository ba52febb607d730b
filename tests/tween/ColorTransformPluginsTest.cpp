/*
 * Checks the tint and colour transform plugins, which tween the eight multiplier and offset fields
 * of a colour transform. The target is either a shape's colour transform or a plain ColorTransform
 * object. Each test renders a hand-driven tween at chosen ratios and compares all eight fields.
 * The last test uses live tweens to show one colour tween taking over another.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/geom/ColorTransform.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenPlugin.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::ColorTransform;
using platform::ColorTransformValues;
using ColorTransformPluginsTest = TweenTest;

namespace {

std::shared_ptr<platform::Shape> shape() {
    return std::make_shared<platform::Shape>();
}

void expectTransform(const ColorTransformValues& v, std::array<double, 8> want, double ratio) {
    // Puts the fields in a fixed order, multipliers then offsets, each in red, green, blue, alpha
    // order, so want can be written as one list.
    const std::array<double, 8> got = {v.redMultiplier,   v.greenMultiplier, v.blueMultiplier,
                                       v.alphaMultiplier, v.redOffset,       v.greenOffset,
                                       v.blueOffset,      v.alphaOffset};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << "field " << i << " at " << ratio;
}

}  // namespace

TEST_F(ColorTransformPluginsTest, TintMovesTowardsASolidColourAndLeavesAlpha) {
    auto s = shape();
    // Alpha multiplier 0.5 and alpha offset 10 let the test see that tint leaves the alpha fields
    // alone.
    s->setColorTransform(ColorTransformValues{1, 1, 1, 0.5, 0, 0, 0, 10});
    auto t = handRendered(s, {{"tint", 0xFF0000}});
    for (double r : {0.25, 0.5, 1.0}) {
        t->render(r);
        // Colour multipliers 1 - r, red offset 255 r; alpha fields as the object had them.
        expectTransform(s->colorTransform(), {1 - r, 1 - r, 1 - r, 0.5, 255 * r, 0, 0, 10}, r);
    }
}

TEST_F(ColorTransformPluginsTest, RemoveTintAndNullTintGoBackToNoTint) {
    // Both a removeTint flag and a null tint must tween back to no tint.
    for (VarsEntry key : {VarsEntry{"removeTint", true}, VarsEntry{"tint", nullptr}}) {
        auto s = shape();
        ColorTransform tinted;
        tinted.setColor(0xFF0000);
        s->setColorTransform(tinted.values());
        auto t = handRendered(s, {key});
        t->render(0.5);
        // Half way back gives multipliers 0.5 and red offset 127.5, which puts the starting tint
        // at multipliers 0 and red offset 255.
        expectTransform(s->colorTransform(), {0.5, 0.5, 0.5, 1, 127.5, 0, 0, 0}, 0.5);
        t->render(1);
        EXPECT_TRUE(s->colorTransform().isIdentity()) << key.key;
    }
}

TEST_F(ColorTransformPluginsTest, TintRefusesAnObjectThatIsNotDisplayed) {
    auto s = std::make_shared<Sprite>();
    // Sprite has no colour transform, so the plugin does not take tint. x is still tweened, and
    // tint ends up as an ordinary property.
    auto t = handRendered(s, {{"tint", 0xFF0000}, {"x", 1}});
    t->render(1);
    EXPECT_EQ(s->x(), 1);
    EXPECT_FALSE(s->get("tint").isUndefined());  // a plain property instead
}

TEST_F(ColorTransformPluginsTest, ColorTransformDerivedSettings) {
    struct Case {
        const char* name;
        platform::ObjectRef value;
        std::array<double, 8> end;
    };
    // Exposure 2 ends with full offsets and unit multipliers. Brightness 0 ends with zero
    // multipliers, and brightness 2 with zero multipliers and full offsets. Exposure together with
    // tintAmount 0 ends at the identity.
    const Case cases[] = {
        {"tint and amount",
         makeVars({{"tint", 0xFF0000}, {"tintAmount", 0.5}}),
         {0.5, 0.5, 0.5, 1, 127.5, 0, 0, 0}},
        {"exposure", makeVars({{"exposure", 2}}), {1, 1, 1, 1, 255, 255, 255, 0}},
        {"brightness 0", makeVars({{"brightness", 0}}), {0, 0, 0, 1, 0, 0, 0, 0}},
        {"brightness 2", makeVars({{"brightness", 2}}), {0, 0, 0, 1, 255, 255, 255, 0}},
        {"amount before exposure", makeVars({{"exposure", 2}, {"tintAmount", 0}}), {1, 1, 1, 1, 0, 0, 0, 0}},
        {"alpha field", makeVars({{"alphaMultiplier", 0.2}, {"redOffset", 40}}), {1, 1, 1, 0.2, 40, 0, 0, 0}},
        {"colour transform",
         platform::make<ColorTransform>(2, 1, 1, 1, 0, 0, 0, -20),
         {2, 1, 1, 1, 0, 0, 0, -20}},
    };
    for (const Case& c : cases) {
        auto s = shape();
        auto t = handRendered(s, {{"colorTransform", c.value}});
        t->render(1);
        expectTransform(s->colorTransform(), c.end, 1);
        SCOPED_TRACE(c.name);
    }
}

TEST_F(ColorTransformPluginsTest, ColorTransformHalfWayAndOnAPlainTransform) {
    auto s = shape();
    auto t = handRendered(s, {{"colorTransform", makeVars({{"alphaMultiplier", 0.2}})}});
    t->render(0.5);
    // Half way from 1 to 0.2 is 0.6.
    expectTransform(s->colorTransform(), {1, 1, 1, 0.6, 0, 0, 0, 0}, 0.5);

    auto ct = platform::make<ColorTransform>();
    auto u = handRendered(ct, {{"colorTransform", makeVars({{"redOffset", 100}, {"greenMultiplier", 0}})}});
    u->render(0.25);
    // At 0.25 the green multiplier is 1 - 0.25 = 0.75 and the red offset is 100 * 0.25 = 25. The
    // target here is the ColorTransform object itself.
    expectTransform(ct->values(), {1, 0.75, 1, 1, 25, 0, 0, 0}, 0.25);
}

TEST_F(ColorTransformPluginsTest, TintAtItsEndAddsNoRecordAndStillReappliesTheTransform) {
    auto s = shape();
    ColorTransform tinted;
    tinted.setColor(0x00FF00);
    s->setColorTransform(tinted.values());
    auto t = handRendered(s, {{"tint", 0x00FF00}});
    t->render(0.5);
    ASSERT_NE(t->_firstPT, nullptr);
    // The shape already has the target tint, so the plugin makes no property record for any field.
    EXPECT_EQ(t->_firstPT->plugin->_firstPT, nullptr);
    // Fields no record covers keep what the object has at that moment.
    s->setColorTransform(ColorTransformValues{1, 1, 1, 1, 9, 9, 9, 0});
    t->render(0.75);
    expectTransform(s->colorTransform(), {1, 1, 1, 1, 9, 9, 9, 0}, 0.75);
}

TEST_F(ColorTransformPluginsTest, TintOverwritesTheColourTweenOfAnotherTween) {
    TweenPlus::initClass();
    auto s = shape();
    auto first = Tween::to(s, 1, {{"tint", 0xFF0000}, {"ease", Linear::easeNone}});
    run(0.2);
    // removeTint takes the colour fields over from the first tween, so the first tween is no
    // longer active after the next run.
    Tween::to(s, 1, {{"removeTint", true}, {"ease", Linear::easeNone}});
    run(0.1);
    EXPECT_FALSE(first->isActive());
    run(1);
    EXPECT_TRUE(s->colorTransform().isIdentity());
}
