/*
 * Checks the colour matrix plugin, which tweens the 20-element matrix of a ColorMatrixFilter in a
 * shape's filter list. The matrix moves from its current value toward one built from saturation,
 * brightness, contrast, threshold, colorize, hue or a given matrix. Expected matrices are written
 * by hand as four rows of four multipliers followed by an offset, using the luminance weights R, G
 * and B. They are compared element by element. The static helpers that build and compose matrices
 * are also called directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display/Shape.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "tween/ColorMatrixFilterPlugin.h"
#include "tween/PluginTestSupport.h"
#include "tween/TweenTestSupport.h"

using namespace tween;
using namespace tween::testing;
using platform::ColorMatrixFilter;
using platform::Value;
using Matrix = std::array<double, 20>;
using ColorMatrixFilterPluginTest = TweenTest;

namespace {

constexpr double R = 0.212671, G = 0.71516, B = 0.072169;
constexpr Matrix kIdentity = ColorMatrixFilter::kIdentity;

std::shared_ptr<platform::Shape> shape() {
    return std::make_shared<platform::Shape>();
}

Matrix matrixOf(const platform::Shape& s) {
    // Reads the filter at index 0, where the plugin puts its colour matrix filter on these shapes.
    auto f = std::dynamic_pointer_cast<ColorMatrixFilter>(s.filterList().at(0));
    return f->values();
}

void expectMatrix(const Matrix& got, const Matrix& want, const std::string& what) {
    for (std::size_t i = 0; i < 20; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " element " << i;
}

// The end matrix of a colour matrix tween of `settings` on a fresh shape.
Matrix endOf(const platform::ObjectRef& settings, const std::shared_ptr<platform::Shape>& s = shape()) {
    // The default shape argument is evaluated at each call, so every call without a shape tweens a
    // new one and earlier cases cannot leak into it.
    auto t = handRendered(s, {{"colorMatrixFilter", settings}});
    t->render(1);
    return matrixOf(*s);
}

}  // namespace

TEST_F(ColorMatrixFilterPluginTest, ColorMatrixAdjustmentsAgainstTheLuminanceWeights) {
    // k and th are the expected contrast-1 multiplier and threshold-0.5 offset. c and sn are the
    // cosine and sine of 60 degrees, for the hue case.
    const double k = 1.01;
    const double th = -128;
    const double pi = std::numbers::pi;
    const double c = std::cos(pi / 3), sn = std::sin(pi / 3);
    struct Case {
        const char* name;
        platform::ObjectRef settings;
        Matrix end;
    };
    // Neutral settings such as brightness 1, hue 0 and saturation 1 must end at the identity.
    // Saturation 0.5 is the element-wise average of the identity and the grey matrix, for example
    // R/2 + 0.5 on the diagonal.
    const Case cases[] = {
        {"saturation 0", makeVars({{"saturation", 0}}), {R, G, B, 0, 0, R, G, B, 0, 0,
                                                         R, G, B, 0, 0, 0, 0, 0, 1, 0}},
        {"saturation 0.5",
         makeVars({{"saturation", 0.5}}),
         {R / 2 + 0.5, G / 2, B / 2,       0, 0, R / 2, G / 2 + 0.5, B / 2, 0, 0,
          R / 2,       G / 2, B / 2 + 0.5, 0, 0, 0,     0,           0,     1, 0}},
        {"brightness 1", makeVars({{"brightness", 1}}), kIdentity},
        {"hue 0", makeVars({{"hue", 0}}), kIdentity},
        {"saturation 1", makeVars({{"saturation", 1}}), kIdentity},
        {"brightness 2", makeVars({{"brightness", 2}}), {1, 0, 0, 0, 100, 0, 1, 0, 0, 100,
                                                         0, 0, 1, 0, 100, 0, 0, 0, 1, 0}},
        {"contrast 1", makeVars({{"contrast", 1}}), {k, 0, 0, 0, -1, 0, k, 0, 0, -1,
                                                     0, 0, k, 0, -1, 0, 0, 0, 1, 0}},
        {"threshold 0.5",
         makeVars({{"threshold", 0.5}}),
         {R * 256, G * 256, B * 256, 0, th, R * 256, G * 256, B * 256, 0, th,
          R * 256, G * 256, B * 256, 0, th, 0,       0,       0,       1, 0}},
        {"colorize red", makeVars({{"colorize", 0xFF0000}, {"amount", 1}}), {R, G, B, 0, 0, 0, 0, 0, 0, 0,
                                                                             0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"hue 60",
         makeVars({{"hue", 60}}),
         {R + c * (1 - R) - sn * R,
          G - c * G - sn * G,
          B - c * B + sn * (1 - B),
          0,
          0,
          R - c * R + 0.143 * sn,
          G + c * (1 - G) + 0.14 * sn,
          B - c * B - 0.283 * sn,
          0,
          0,
          R - c * R - sn * (1 - R),
          G - c * G + sn * G,
          B + c * (1 - B) + sn * B,
          0,
          0,
          0,
          0,
          0,
          1,
          0}},
    };
    for (const Case& cs : cases) expectMatrix(endOf(cs.settings), cs.end, cs.name);
}

TEST_F(ColorMatrixFilterPluginTest, ColorMatrixHalfWayAndAddedAtTheIdentity) {
    auto s = shape();
    auto t = handRendered(s, {{"colorMatrixFilter", makeVars({{"saturation", 0}})}});
    t->render(0.5);
    // A shape with no filters gets exactly one colour matrix filter.
    ASSERT_EQ(s->filterList().size(), 1u);
    // Half way from the identity toward grey is the element-wise average, so element 0 is (1 + R)
    // / 2.
    Matrix half = kIdentity;
    const Matrix grey = {R, G, B, 0, 0, R, G, B, 0, 0, R, G, B, 0, 0, 0, 0, 0, 1, 0};
    for (std::size_t i = 0; i < 20; ++i) half[i] = (kIdentity[i] + grey[i]) / 2;
    expectMatrix(matrixOf(*s), half, "half way");
}

TEST_F(ColorMatrixFilterPluginTest, ColorMatrixOrderRelativeAndGivenMatrix) {
    // Brightness, then contrast, whatever the order of the keys.
    const Matrix both = endOf(makeVars({{"contrast", 1}, {"brightness", 2}}));
    expectMatrix(both, {1.01, 0, 0, 0, 100, 0, 1.01, 0, 0, 100, 0, 0, 1.01, 0, 100, 0, 0, 0, 1, 0}, "order");

    auto s = shape();
    auto list = std::make_shared<platform::Array>();
    list->push(Value(std::make_shared<ColorMatrixFilter>(
        ColorMatrixFilter::Values{2, 0, 0, 0, 10, 0, 2, 0, 0, 10, 0, 0, 2, 0, 10, 0, 0, 0, 1, 0})));
    s->setFilters(list);
    // With relative, brightness is composed onto the shape's current matrix: (2x + 10) + 100 gives
    // offset 110. Applying the current matrix last would give 210 instead.
    expectMatrix(endOf(makeVars({{"relative", true}, {"brightness", 2}}), s),
                 {2, 0, 0, 0, 110, 0, 2, 0, 0, 110, 0, 0, 2, 0, 110, 0, 0, 0, 1, 0}, "relative");

    Matrix given = {};
    for (std::size_t i = 0; i < 20; ++i) given[i] = static_cast<double>(i) / 10;
    auto settings = makeVars({{"brightness", 2}});
    auto m = std::make_shared<platform::Array>();
    for (double v : given) m->push(Value(v));
    // A matrix key wins over the adjustments: the end equals the given values, and brightness 2
    // has no effect.
    settings->set("matrix", m);
    expectMatrix(endOf(settings), given, "given matrix");
}

TEST_F(ColorMatrixFilterPluginTest, ColorMatrixStaticOperations) {
    auto id = ColorMatrixFilterPlugin::_idMatrix();
    // A NaN brightness and a null matrix both return the very array passed in.
    EXPECT_EQ(ColorMatrixFilterPlugin::setBrightness(id, std::nan("")), id);
    EXPECT_EQ(ColorMatrixFilterPlugin::applyMatrix(nullptr, id), id);
    // The composition applies m2 first, then m; m's offsets are truncated.
    auto m = platform::Array::of({2, 0, 0, 0, 1.7, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    auto m2 = platform::Array::of({1, 0, 0, 0, 5, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    auto r = ColorMatrixFilterPlugin::applyMatrix(m, m2);
    EXPECT_EQ(r->at(0).toNumber(), 2);
    // The offset is m's 2 times m2's offset of 5, plus m's own offset 1.7 cut to 1.
    EXPECT_EQ(r->at(4).toNumber(), 2 * 5 + 1);
    // colorize with NaN amount counts as 1.
    auto half = ColorMatrixFilterPlugin::colorize(id, 0x0000FF, std::nan(""));
    // Element 12 is the blue row's blue entry, which equals B when the amount is 1.
    EXPECT_NEAR(half->at(12).toNumber(), B, 1e-12);
}
