/*
 * Builds colour matrices from adjustment settings and tweens a colour matrix filter's numbers
 * toward the result. Each set function composes a fixed adjustment after the given matrix through
 * applyMatrix and returns a new list. Init reads the filter's matrix as the start and hands the
 * start and end to an EndArrayPlugin, and setRatio writes each of its steps back into the filter.
 */
#include "tween/ColorMatrixFilterPlugin.h"

#include <cmath>
#include <numbers>

#include "platform/filters/ColorMatrixFilter.h"

namespace tween {

using platform::Array;
using platform::ArrayRef;
using platform::Value;

namespace {

// Luminance weights used by the saturation, hue, threshold and colorize matrices.
constexpr double R = ColorMatrixFilterPlugin::_lumR;
constexpr double G = ColorMatrixFilterPlugin::_lumG;
constexpr double B = ColorMatrixFilterPlugin::_lumB;

ArrayRef matrixOf(std::initializer_list<double> numbers) {
    auto a = std::make_shared<Array>();
    for (double n : numbers) a->push(Value(n));
    return a;
}

// Given as the property names, so the shared setup tweens no filter property by name; the matrix
// is tweened separately.
constexpr std::array<const char*, 0> kNoProps{};

}  // namespace

// Built on the first call and shared afterwards; the init below copies it before using it.
const ArrayRef& ColorMatrixFilterPlugin::_idMatrix() {
    static const ArrayRef id = matrixOf({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    return id;
}

ArrayRef ColorMatrixFilterPlugin::applyMatrix(const ArrayRef& m, const ArrayRef& m2) {
    if (!m || !m2) return m2;
    // Works on 4x5 matrices with an implied last row of 0 0 0 0 1, so each result offset is m's
    // row times m2's offsets plus m's own offset. For example, a brightness offset of 100 over the
    // identity gives an offset of 100.
    auto n = [](const ArrayRef& a, std::size_t i) { return a->at(i).toNumber(); };
    auto result = std::make_shared<Array>();
    result->items().resize(20);
    for (std::size_t y = 0; y < 4; ++y) {
        const std::size_t i = 5 * y;
        for (std::size_t x = 0; x < 5; ++x) {
            result->items()[i + x] =
                Value(n(m, i) * n(m2, x) + n(m, i + 1) * n(m2, x + 5) + n(m, i + 2) * n(m2, x + 10) +
                      n(m, i + 3) * n(m2, x + 15) + (x == 4 ? platform::toInt32(n(m, i + 4)) : 0));
        }
    }
    return result;
}

ArrayRef ColorMatrixFilterPlugin::setBrightness(const ArrayRef& m, double n) {
    if (std::isnan(n)) return m;
    // n = 1 is neutral with offset 0; n = 2 adds 100 to each colour channel and n = 0 subtracts
    // 100.
    const double k = n * 100 - 100;
    return applyMatrix(matrixOf({1, 0, 0, 0, k, 0, 1, 0, 0, k, 0, 0, 1, 0, k, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}),
                       m);
}

ArrayRef ColorMatrixFilterPlugin::setContrast(const ArrayRef& m, double n) {
    if (std::isnan(n)) return m;
    // The offset keeps 128 fixed: for n = 1, k = 1.01 and o = -1.28, so 128 maps to 128 while
    // other values spread away from it.
    const double k = n + 0.01;
    const double o = 128 * (1 - k);
    return applyMatrix(matrixOf({k, 0, 0, 0, o, 0, k, 0, 0, o, 0, 0, k, 0, o, 0, 0, 0, 1, 0}), m);
}

ArrayRef ColorMatrixFilterPlugin::setSaturation(const ArrayRef& m, double n) {
    if (std::isnan(n)) return m;
    // n = 1 gives the identity; n = 0 gives every colour row the luminance weights, which turns
    // the image grey.
    const double inv = 1 - n, r = inv * R, g = inv * G, b = inv * B;
    return applyMatrix(matrixOf({r + n, g, b, 0, 0, r, g + n, b, 0, 0, r, g, b + n, 0, 0, 0, 0, 0, 1, 0}), m);
}

ArrayRef ColorMatrixFilterPlugin::setHue(const ArrayRef& m, double n) {
    if (std::isnan(n)) return m;
    // Degrees become radians; n = 0 gives cos 1 and sin 0, which reduces the matrix to the
    // identity.
    const double a = n * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return applyMatrix(matrixOf({R + c * (1 - R) - s * R,
                                 G - c * G - s * G,
                                 B - c * B + s * (1 - B),
                                 0,
                                 0,
                                 R - c * R + 0.143 * s,
                                 G + c * (1 - G) + 0.14 * s,
                                 B - c * B - 0.283 * s,
                                 0,
                                 0,
                                 R - c * R - s * (1 - R),
                                 G - c * G + s * G,
                                 B + c * (1 - B) + s * B,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 1,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 1}),
                       m);
}

ArrayRef ColorMatrixFilterPlugin::setThreshold(const ArrayRef& m, double n) {
    if (std::isnan(n)) return m;
    // Each colour output is 256 times the luminance minus 256n. For n = 128, a luminance of 129
    // gives 256 and one of 127 gives -256, so n is the cut level in channel units.
    const double o = -256 * n;
    return applyMatrix(matrixOf({R * 256, G * 256, B * 256, 0, o, R * 256, G * 256, B * 256, 0, o,
                                 R * 256, G * 256, B * 256, 0, o, 0,       0,       0,       1, 0}),
                       m);
}

ArrayRef ColorMatrixFilterPlugin::colorize(const ArrayRef& m, double color, double amount) {
    if (std::isnan(color)) return m;
    if (std::isnan(amount)) amount = 1;
    const std::int32_t c = platform::toInt32(color);
    const double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
    // amount 0 keeps m. amount 1 with 0xFF0000 gives the red row the luminance weights and zeroes
    // the green and blue rows.
    const double inv = 1 - amount;
    return applyMatrix(matrixOf({inv + amount * r * R,
                                 amount * r * G,
                                 amount * r * B,
                                 0,
                                 0,
                                 amount * g * R,
                                 inv + amount * g * G,
                                 amount * g * B,
                                 0,
                                 0,
                                 amount * b * R,
                                 amount * b * G,
                                 inv + amount * b * B,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 1,
                                 0}),
                       m);
}

bool ColorMatrixFilterPlugin::_onInitTween(const platform::ObjectRef& target, const Value& value,
                                           Tween& tween) {
    const platform::ObjectRef settings = settingsOf(value);
    auto extras = platform::make<platform::Object>();
    // Only these three keys reach the shared filter setup; the colour settings stay here to build
    // the end matrix.
    for (const char* key : {"remove", "index", "addFilter"}) extras->set(key, settings->get(key));
    auto start = std::make_shared<platform::ColorMatrixFilter>();
    if (!_initFilter(target, extras, tween, &isFilter<platform::ColorMatrixFilter>, start, kNoProps))
        return false;
    // The filter's current matrix is the start list, which each step sets back into the filter.
    _matrix = static_cast<platform::ColorMatrixFilter&>(*_filter).matrix();
    ArrayRef end = settings->get("matrix").asArray();
    if (!end) {
        end = settings->get("relative").looseEquals(Value(true)) ? _matrix->copy() : _idMatrix()->copy();
        // Adjustments compose in the order brightness, contrast, hue, saturation, threshold, then
        // colorize, each applied after the previous one; any setting that converts to NaN is
        // skipped.
        end = setBrightness(end, settings->get("brightness").toNumber());
        end = setContrast(end, settings->get("contrast").toNumber());
        end = setHue(end, settings->get("hue").toNumber());
        end = setSaturation(end, settings->get("saturation").toNumber());
        end = setThreshold(end, settings->get("threshold").toNumber());
        const Value colour = settings->get("colorize");
        if (colour.isNumber()) end = colorize(end, colour.asNumber(), settings->get("amount").toNumber());
    }
    // A fresh array tween is made on each init, moving the start list's numbers toward end.
    _matrixTween = std::make_unique<EndArrayPlugin>();
    _matrixTween->_init(_matrix, *end);
    return true;
}

void ColorMatrixFilterPlugin::setRatio(double v) {
    // The numbers move first and are written into the filter before the base filter step runs.
    _matrixTween->setRatio(v);
    static_cast<platform::ColorMatrixFilter&>(*_filter).setMatrix(_matrix);
    FilterPlugin::setRatio(v);
}

}  // namespace tween
