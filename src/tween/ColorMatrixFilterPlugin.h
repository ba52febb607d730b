#pragma once
// Key "colorMatrixFilter": tweens the 20 numbers of a colour matrix filter of a display object
// towards a matrix given directly or built from adjustments (brightness, contrast, hue,
// saturation, threshold, colorize). A matrix is four rows of five: the red, green, blue and alpha
// outputs as sums of the four input channels times the row's first four numbers, plus the fifth
// as an offset in channel units.

#include <memory>

#include "platform/value/Array.h"
#include "tween/EndArrayPlugin.h"
#include "tween/FilterPlugin.h"

namespace tween {

class ColorMatrixFilterPlugin : public FilterPlugin {
public:
    static constexpr double API = 2;
    static constexpr double _lumR = 0.212671;
    static constexpr double _lumG = 0.71516;
    static constexpr double _lumB = 0.072169;
    static const platform::ArrayRef& _idMatrix();

    ColorMatrixFilterPlugin() : FilterPlugin("colorMatrixFilter") {}

    bool _onInitTween(const platform::ObjectRef& target, const platform::Value& value, Tween& tween) override;
    void setRatio(double v) override;

    // m2 applied first, then m (20 numbers; m's offsets truncated to whole numbers); m2 itself
    // when either is not a list.
    static platform::ArrayRef applyMatrix(const platform::ArrayRef& m, const platform::ArrayRef& m2);
    // Each applies its adjustment after m; m itself when n is NaN.
    static platform::ArrayRef setBrightness(const platform::ArrayRef& m, double n);
    static platform::ArrayRef setContrast(const platform::ArrayRef& m, double n);
    static platform::ArrayRef setHue(const platform::ArrayRef& m, double n);  // n in degrees
    static platform::ArrayRef setSaturation(const platform::ArrayRef& m, double n);
    static platform::ArrayRef setThreshold(const platform::ArrayRef& m, double n);
    static platform::ArrayRef colorize(const platform::ArrayRef& m, double color, double amount = 1);

    platform::ArrayRef _matrix;
    std::unique_ptr<EndArrayPlugin> _matrixTween;
};

}  // namespace tween
